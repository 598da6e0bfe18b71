#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A game controller in the web page, through a stand-in for the browser's
# Gamepad API (navigator.getGamepads, standard layout): the D-pad and the
# left stick turn and step the player as the arrows do, A fires, B is nothing
# in play, Start pauses and goes on; a held direction repeats as a held key
# does, as often as the page's reads of the pad let it; in the end-of-game box A answers Yes and
# B No once its first half second is over. The recording the page saves holds
# the keys the game received, and replays headless to the same boxes.
#
#   pad_test.py PAGE_DIR ZORBLAT_REPLAY

import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import fail, wait_for  # noqa: E402

page_dir, replay = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp(prefix='zorblat-pad-')
A, B, START, UP, DOWN, LEFT, RIGHT = 0, 1, 9, 12, 13, 14, 15


server, address = browser.serve(page_dir)
downloads = os.path.join(work, 'downloads')
os.makedirs(downloads)
driver = browser.chromium(work)
driver.set_script_timeout(30)
driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})


def js(script, *args):
    return driver.execute_script(script, *args)


def button(index, pressed):
    js('window.testPad.buttons[arguments[0]].pressed = arguments[1]', index, pressed)


def tap(index):
    button(index, True)
    time.sleep(0.15)
    button(index, False)
    time.sleep(0.15)


def box_open():
    return js("return document.getElementById('box').open")


def pause_ticked():
    return js("""return [...document.querySelectorAll('.menu-item')].filter(e => e.textContent.includes('Pause'))
                 .map(e => e.getAttribute('aria-checked'))[0]""") == 'true'


def labels():
    return js("return [...document.querySelectorAll('#arena-labels .label')].map(e => (e.firstElementChild || e).textContent)")


try:
    driver.get(address)
    wait_for('the game to start', lambda: js('return !!(window.Module && Module.firstFrameMs)'))
    # A controller connected: the page reads it only from then on.
    js("""window.testPad = {connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                             buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
          // The page's reads of the pad, while a test asks for them: when, and
          // whether the held button was down then.
          window.padReads = null;
          navigator.getGamepads = () => {
            if (window.padReads) window.padReads.push([performance.now(), window.testPad.buttons[window.heldButton].pressed]);
            return [window.testPad, null, null, null];
          };
          window.dispatchEvent(new Event('gamepadconnected'));""")
    # A game of one hit point, soon lost by a player who stands still.
    ActionChains(driver).key_down(Keys.ALT).send_keys('g').key_up(Keys.ALT).send_keys(
        Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ENTER).perform()
    wait_for('a game of one hit point', lambda: labels()[4] == 'HitPoint:  1')
    # Paused at once, so that the game cannot be lost under the controller's
    # presses: its box would take them (a direction is nothing there, so a
    # hold would stop repeating by the box's rule). A paused game still
    # receives its keys, and the recording holds them.
    tap(START)
    wait_for('Start to pause the game', pause_ticked, 5)
    for b in (UP, RIGHT, LEFT, DOWN):
        tap(b)
    js('window.testPad.axes[0] = -0.9')  # the stick, pushed left
    time.sleep(0.15)
    js('window.testPad.axes[0] = 0.1')  # back inside its dead zone
    time.sleep(0.15)
    tap(A)
    tap(B)
    # A direction held 2 s by the page's own clock.
    js("""window.heldButton = arguments[0]; window.padReads = []; window.testPad.buttons[arguments[0]].pressed = true;
          setTimeout(() => { window.testPad.buttons[arguments[0]].pressed = false; window.heldDone = true; }, 2000);""",
       RIGHT)
    time.sleep(2.0)
    wait_for('the hold to end', lambda: js('return window.heldDone'), 30)
    time.sleep(0.15)
    reads = [t for t, held in js('const r = window.padReads; window.padReads = null; return r;') if held]
    tap(START)  # the game goes on, to be lost by a player who stands still
    wait_for('Start to let the game go on', lambda: not pause_ticked(), 5)

    # A pressed the moment the box opens, by the page's own clock (a loaded
    # machine's test sees the box later than the page opened it), and let go
    # 150 ms on: within its first half second, so nothing.
    js("""const box = document.getElementById('box');
          new MutationObserver((changes, watching) => {
            if (!box.open) return;
            watching.disconnect();
            window.testPad.buttons[arguments[0]].pressed = true;
            setTimeout(() => { window.testPad.buttons[arguments[0]].pressed = false; }, 150);
          }).observe(box, {attributes: true, attributeFilter: ['open']});""", A)
    wait_for('the end-of-game box', box_open, 120)
    time.sleep(0.3)
    if not box_open():
        fail("A in the box's first half second answered it")
    time.sleep(0.5)
    tap(DOWN)  # nothing either
    tap(A)
    wait_for('A to answer Yes', lambda: not box_open(), 5)
    wait_for('the second end-of-game box', box_open, 120)
    button(B, True)  # held through the half second: its repeats answer nothing
    time.sleep(1.0)
    if not box_open():
        fail('B held from the first half second on answered the box')
    button(B, False)
    time.sleep(0.15)
    tap(B)
    wait_for('B to answer No and end the game', lambda: js("return !document.getElementById('ended').hidden"), 5)

    before = set(os.listdir(downloads))
    driver.find_element(By.ID, 'save').click()
    made = wait_for('the saved recording',
                    lambda: [f for f in os.listdir(downloads) if f not in before and not f.endswith('.crdownload')])
    path = os.path.join(downloads, made[0])
    with open(path) as f:
        lines = f.read().split('\n')
    played = [line for line in lines if line.startswith('key ') or line.startswith('click ')]
    played = played[played.index('click one') + 1:]  # after the keys that chose one hit point
    expected = ['click pause', 'key 38', 'key 39', 'key 37', 'key 40', 'key 37', 'key 32']
    rest = played[len(expected):]
    rights = rest[:rest.index('click pause')] if 'click pause' in rest else []
    if played[:len(expected)] != expected or not rights or set(rights) != {'key 39'}:
        fail('the controller reached the game as %r' % played)
    # The hold as the game's side saw it: its first read the press, a repeat
    # due 660 ms on and every 40 ms after until its last read. A read gives
    # one press at most and a late one does not catch up, so a gap of more
    # than 40 ms between reads (a loaded machine's frames) may cost as many
    # repeats as 40 ms periods it spans; the game's side counts whole
    # milliseconds, one repeat either way.
    if not reads:
        fail('the page never read the held direction')
    held_ms = reads[-1] - reads[0]
    due = math.floor((held_ms - 660) / 40) + 1 if held_ms >= 660 else 0
    gaps = [b - a for a, b in zip(reads, reads[1:]) if b > reads[0] + 660 and b - a > 40]
    spared = sum(math.ceil(g / 40) for g in gaps)
    repeats = len(rights) - 1
    said = ('a right held %.0f ms over %d reads gave %d repeats, %d due, %d of them spared by %d late reads'
            % (held_ms, len(reads), repeats, due, spared, len(gaps)))
    if not due - spared - 1 <= repeats <= due + 1:
        fail(said)
    print(said)
    with open(path, 'rb') as script:
        trace = subprocess.run([replay], stdin=script, capture_output=True, check=True).stdout.decode()
    boxes = [line for line in trace.split('\n') if line.startswith('box ')]
    if boxes != ['box " {YOU LOSE} " "Do you want to play again?" yes',
                 'box " {YOU LOSE} " "Do you want to play again?" no']:
        fail('the replayed boxes are %r' % boxes)
    errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
    if errors:
        fail('console errors: %r' % errors)
    print('PASS')
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
