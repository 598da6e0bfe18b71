#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a beat of play costs the main thread, in the web page and in the Qt
# window, over the same stretch of a game of three hit points in which the
# player stands still and the enemies roam. In the page a game lost is
# answered Yes, a new game, until as many seconds of play were counted as
# the floor page's: the player's first seconds alone would be a page still
# warming up. Not a test: a measure, printed.
#
#   beat_cost.py PAGE_DIR ZORBLAT [SECONDS]
#
# The page: chromium's own count of the time its main thread spent in tasks
# (the DevTools protocol's Performance.getMetrics TaskDuration: script,
# style, layout and painting alike), over the heartbeats the game had.
# The window: the scheduler's count for the program's main thread
# (/proc/PID/task/PID/schedstat), under Xvfb, over 64 beats a second.

import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

page_dir, game = sys.argv[1], sys.argv[2]
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20
rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 1
floor_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'bench', 'floor_page')
budget = 1.5
work = tempfile.mkdtemp()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(directory):
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=directory))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(name):
    options = webdriver.ChromeOptions()
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                     '--user-data-dir=' + os.path.join(work, 'profile-' + name), '--window-size=900,700'):
        options.add_argument(argument)
    options.binary_location = '/usr/bin/chromium'
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


names = ('TaskDuration', 'ScriptDuration', 'LayoutDuration', 'RecalcStyleDuration')


def main_thread_cost(driver, own_script, when_held=None):
    """Main-thread milliseconds a beat over the seconds measured, a second at a
    time, leaving out any second in which the page's clock was held (own_script
    returns [beats, extra figures..., held]). With when_held, which a held
    second runs to let play go on, seconds are counted until as many ran in
    play as were asked, within three times as long."""
    driver.execute_cdp_cmd('Performance.enable', {'timeDomain': 'threadTicks'})

    def sample():
        metrics = {m['name']: m['value'] for m in driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']}
        own = driver.execute_script(own_script)
        return [metrics[n] * 1000 for n in names] + own[:-1], own[-1]

    last, _ = sample()
    total = [0.0] * len(last)
    counted = 0
    end = time.monotonic() + seconds * (3 if when_held else 1)
    while time.monotonic() < end and not (when_held and counted >= seconds):
        time.sleep(1)
        now, held = sample()
        if not held and now[4] - last[4] > 32:
            total = [t + n - l for t, n, l in zip(total, now, last)]
            counted += 1
        elif held and when_held:
            when_held()
        last = now
    beats = total[4]
    # A game lost within its first seconds holds the clock under its box for the rest: nothing to divide.
    if not beats:
        return None
    return [t / beats for t in total[:4]] + [t / beats for t in total[5:]] + [beats]


def page_cost():
    server = serve(page_dir)
    driver = browser('page')
    try:
        driver.get('http://127.0.0.1:%d/' % server.server_address[1])
        while not driver.execute_script('return !!(window.Module && Module.firstFrameMs)'):
            time.sleep(0.05)
        ActionChains(driver).key_down(Keys.ALT).send_keys('g').key_up(Keys.ALT).send_keys(
            Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER).perform()
        time.sleep(2)  # past the start and the compiler's first passes
        # An end-of-game box holds the clock; the page goes on painting.
        return main_thread_cost(driver, 'return [Module._zorblat_beats(), Module.zorblat.beatCost, '
                                "Module.zorblat.paintCost, document.getElementById('box').open]",
                                lambda: driver.execute_script("document.getElementById('box-yes').click()"))
    finally:
        driver.quit()
        server.shutdown()


def floor_page_cost(name):
    server = serve(floor_dir)
    driver = browser(name)
    try:
        driver.get('http://127.0.0.1:%d/' % server.server_address[1])
        time.sleep(2)
        return main_thread_cost(driver, 'return [window.floorBeats, false]')
    finally:
        driver.quit()
        server.shutdown()


def window_cost():
    display_file = os.path.join(work, 'display')
    with open(display_file, 'w') as out:
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', '3', '-screen', '0', '800x600x24', '-nolisten', 'tcp', '-noreset'],
                                pass_fds=(out.fileno(),), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=lambda: os.dup2(out.fileno(), 3))
    while not open(display_file).read().strip():
        time.sleep(0.05)
    env = dict(os.environ, DISPLAY=':' + open(display_file).read().strip(), QT_QPA_PLATFORM='xcb')
    env.pop('WAYLAND_DISPLAY', None)
    program = subprocess.Popen([game], env=env, stderr=subprocess.DEVNULL)
    try:
        window = ''
        while not window:
            window = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^zorblat$'], env=env,
                                    capture_output=True, text=True).stdout.split()
        time.sleep(0.5)
        subprocess.run(['xdotool', 'windowfocus', '--sync', window[0]], env=env)
        subprocess.run(['xdotool', 'key', '--delay', '60', 'alt+g', 'Right', 'Right', 'Down', 'Down', 'Return'],
                       env=env)
        time.sleep(2)
        stat = '/proc/%d/task/%d/schedstat' % (program.pid, program.pid)

        def box_open():
            return subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', 'YOU'], env=env,
                                  capture_output=True).stdout.strip() != b''
        ran, counted = 0, 0
        last = int(open(stat).read().split()[0])
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            started = time.monotonic()
            time.sleep(1)
            now = int(open(stat).read().split()[0])
            if not box_open():
                ran += now - last
                counted += (time.monotonic() - started) * 64
            last = now
        return ran / 1e6 / counted if counted else float('nan')
    finally:
        program.kill()
        xvfb.kill()


# The page and the floor page in turn, the order rotating, and the floor page
# again: two runs of one page differ by that much here (the control).
ratios, controls = [], []
for r in range(rounds):
    order = ['page', 'floor', 'again'] if r % 2 == 0 else ['floor', 'again', 'page']
    got = {}
    for name in order:
        got[name] = page_cost() if name == 'page' else floor_page_cost(name)
    if None in got.values():
        print('round %d: no second of play was counted, the end-of-game box held the clock: left out' % (r + 1))
        continue
    task, script, layout, style, heartbeat, paint, beats = got['page']
    floor, again = got['floor'], got['again']
    ratios.append(task / floor[0])
    controls.append(again[0] / floor[0])
    print('round %d: web page, a beat over %d beats: %.3f ms of main-thread tasks (script %.3f, layout %.3f, '
          'style %.3f; the heartbeat itself %.3f, the painting %.3f)' % (r + 1, beats, task, script, layout, style,
                                                                      heartbeat, paint))
    print('round %d: floor page, a beat: %.3f ms (script %.3f, layout %.3f, style %.3f); again: %.3f ms; '
          'page / floor page %.3f, floor page again / floor page %.3f' % (r + 1, floor[0], floor[1], floor[2],
                                                                         floor[3], again[0], ratios[-1],
                                                                         controls[-1]))
print('Qt window, a beat: %.3f ms of its main thread' % window_cost())
if not ratios:
    print('page / floor page: no round was counted   budget %s: MISSED' % budget)
    sys.exit(0)
ratios.sort()
controls.sort()
print('page / floor page, a beat of main-thread tasks: %.3f / %.3f / %.3f   budget %s: %s' % (
    ratios[0], ratios[len(ratios) // 2], ratios[-1], budget, 'within' if ratios[-1] <= budget else 'MISSED'))
print('floor page again / floor page (the control): %.3f / %.3f / %.3f' % (
    controls[0], controls[len(controls) // 2], controls[-1]))
