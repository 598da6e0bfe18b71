#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page in headless chromium, as a new player plays it: it loads with
# no console error, a game starts from the menu by keys, arrows turn and step
# the player (read from the DOM labels), Space fires, Help and About leave
# the keys with the game, the end-of-game box answers by its rules, and the
# recordings the page saves replay headless to the page's own state.
#
#   page_test.py PAGE_DIR ZORBLAT_REPLAY WORK_DIR [SCREENSHOT]

import functools
import glob
import http.server
import os
import subprocess
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

page_dir, replay, work = sys.argv[1], sys.argv[2], sys.argv[3]
screenshot = sys.argv[4] if len(sys.argv) > 4 else None
START = [' 512, 512', ' 3584, 3584', ' 512, 3584', ' 3584, 512']


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail('waited %g s for %s' % (seconds, what))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


# The page's own server, on a free port of this machine only.
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=page_dir))
threading.Thread(target=server.serve_forever, daemon=True).start()
address = 'http://127.0.0.1:%d/' % server.server_address[1]

size = sum(os.path.getsize(f) for f in glob.glob(os.path.join(page_dir, '*')))
print('page size: %d bytes' % size)
if size >= 1_000_000:
    fail('the page is %d bytes, not under 1 MB' % size)

downloads = os.path.join(work, 'downloads')
os.makedirs(downloads)
options = webdriver.ChromeOptions()
for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                 '--user-data-dir=' + os.path.join(work, 'profile'), '--window-size=900,700'):
    options.add_argument(argument)
options.binary_location = '/usr/bin/chromium'
options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver', log_output=os.path.join(work, 'driver.log')),
                          options=options)
driver.set_script_timeout(30)
driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})


def js(script, *args):
    return driver.execute_script(script, *args)


def labels():
    return js("return [...document.querySelectorAll('#arena-labels .label')].map(e => (e.firstElementChild || e).textContent)")


def keys(*sequence):
    chain = ActionChains(driver)
    for k in sequence:
        if isinstance(k, tuple):  # a modifier held over a key
            chain.key_down(k[0]).send_keys(k[1]).key_up(k[0])
        else:
            chain.send_keys(k)
    chain.perform()


def console_errors():
    return [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']


def box_open():
    return js("return document.getElementById('box').open")


def item(caption):
    return js("""return [...document.querySelectorAll('.menu-item')].filter(e => e.textContent.includes(arguments[0]))
                 .map(e => [e.getAttribute('aria-checked'), e.getAttribute('aria-disabled')])[0]""", caption)


def save_recording(name):
    made = browser.downloaded(downloads, lambda: driver.find_element(By.ID, 'save').click())
    path = os.path.join(work, name)
    os.rename(os.path.join(downloads, made[0]), path)
    return path


def replayed_labels(path):
    with open(path, 'rb') as script:
        trace = subprocess.run([replay], stdin=script, capture_output=True, check=True).stdout.decode()
    last = trace.strip().split('\n')[-1]
    # L1, the three L2, L3, L5: the quoted captions, in the window's order.
    quoted = last.split('"')[1::2]
    return trace, quoted


def page_labels_without_heading():
    # The heading, "captured", is no field of the trace.
    return js("""return [...document.querySelectorAll('#arena-labels .label')]
                 .filter(e => e.dataset.role != 'heading').map(e => (e.firstElementChild || e).textContent)""")


# Every label of the arena, at its widest caption, inside the arena and off
# its blue frame, at each scale the page picks for the window's size (1 to 4).
FRAME_LOW, FRAME_HIGH = 502 // 15, 4096 // 15
WIDEST = {'position': ' 3584, 3584', 'hit_points': 'HitPoint: -1', 'captured': ' 3/3'}


def road_place(caption):
    """The place a position label's caption names, as its words say it: the roads
    1024 twips apart from 512 to 3584, "column 1" on the first, "between columns 1 and 2" past it."""
    def axis(twips, on, between):
        along = min(max(twips - 512, 0), 3072)
        road = along // 1024 + 1
        return on % road if along % 1024 == 0 else between % (road, road + 1)
    left, top = (int(n) for n in caption.split(','))
    return axis(left, 'column %d', 'between columns %d and %d') + ', ' + axis(top, 'row %d', 'between rows %d and %d')


def check_position_words(moment):
    """Each position label's words name the place its caption shows, in its hidden part and its
    name alike: a step that writes the caption alone leaves no words of an earlier place behind."""
    shown = js("""return [...document.querySelectorAll('#arena-labels .label[data-role=position]')]
                  .map(e => [e.firstElementChild.textContent, e.lastElementChild.textContent, e.getAttribute('aria-label')])""")
    for n, (caption, heard, named) in enumerate(shown):
        who = 'Player' if n == 0 else 'Enemy %d' % n
        # A captured enemy is said so from its capture on, whether its
        # caption shows its box yet or still where it was taken.
        captured = heard == who + ' captured'
        if heard != named or not (captured or heard.startswith('%s at %s, ' % (who, road_place(caption)))):
            fail('%s the label %r is said %r and named %r' % (moment, caption, heard, named))


def check_label_places():
    shown = labels()
    for scale in (1, 2, 3, 4):
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 16 + 341 * scale + 40, 'height': 100 + 322 * scale + 40, 'deviceScaleFactor': 1, 'mobile': False})
        wait_for('the arena at scale %d' % scale,
                 lambda: js("return Module.scale") == scale)
        places = js("""
            const arena = document.getElementById('arena').getBoundingClientRect();
            const unit = arena.width / document.getElementById('arena').offsetWidth;
            return [...document.querySelectorAll('#arena-labels .label')].map(e => {
                if (arguments[0][e.dataset.role]) e.textContent = arguments[0][e.dataset.role];
                const r = e.getBoundingClientRect();
                return [e.dataset.role, e.textContent, (r.left - arena.left) / unit, (r.top - arena.top) / unit,
                        (r.right - arena.left) / unit, (r.bottom - arena.top) / unit];
            });""", WIDEST)
        width, height = js("const a = document.getElementById('arena'); return [a.offsetWidth, a.offsetHeight]")
        roles = set()
        for role, text, left, top, right, bottom in places:
            roles.add(role)
            where = '%s %r at %.1f,%.1f-%.1f,%.1f, scale %d' % (role, text, left, top, right, bottom, scale)
            if left < 0 or top < 0 or right > width or bottom > height:
                fail('a label leaves the arena: ' + where)
            # The frame's lines are the pixels FRAME_LOW and FRAME_HIGH, from one to the other.
            across = left < FRAME_HIGH + 1 and right > FRAME_LOW
            down = top < FRAME_HIGH + 1 and bottom > FRAME_LOW
            for line in (FRAME_LOW, FRAME_HIGH):
                if (across and top < line + 1 and bottom > line) or (down and left < line + 1 and right > line):
                    fail('a label crosses the frame: ' + where)
        if roles != {'position', 'hit_points', 'heading', 'captured'}:
            fail('the labels have the roles %r' % roles)
    js("""[...document.querySelectorAll('#arena-labels .label')].forEach((e, k) => { e.textContent = arguments[0][k]; });""",
       shown)
    driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


try:
    started = time.monotonic()
    driver.get(address)
    wait_for('the game to start', lambda: js('return !!(window.Module && Module.firstFrameMs)'))
    first_frame = js('return Module.firstFrameMs')
    print('first frame: %.0f ms after the page began to load (the browser started in %.1f s)'
          % (first_frame, time.monotonic() - started))
    if driver.title != 'zorblat':
        fail('the title is %r' % driver.title)
    errors = console_errors()
    if errors:
        fail('console errors on loading: %r' % errors)
    if labels() != START[:1] + START[1:] + ['HitPoint:  3', 'captured', ' 0/3']:
        fail('the labels at start read %r' % labels())
    spoken = js("return [...document.querySelectorAll('#arena-labels .label')].map(e => e.getAttribute('aria-label'))")
    if spoken != ['Player at column 1, row 1, facing down', 'Enemy 1 at column 4, row 4, heading down',
                  'Enemy 2 at column 1, row 4, heading down', 'Enemy 3 at column 4, row 1, heading down',
                  'Hit points 3', None, 'Captured 0 of 3']:
        fail('the labels are named %r for a screen reader' % spoken)
    if item('Pause') != ['false', 'true']:
        fail('Pause is not disabled before the first game: %r' % item('Pause'))
    check_label_places()

    # --- Pause's shortcut before the first game: its item is disabled, and the key is no game's key
    keys((Keys.CONTROL, 'p'))
    time.sleep(0.3)
    if item('Pause') != ['false', 'true']:
        fail('Ctrl+P before the first game changed Pause: %r' % item('Pause'))

    # --- a game from the menu, by keys: Game, New, Hitpoint, 3
    keys((Keys.ALT, 'g'), Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
    wait_for('item 3 to be ticked', lambda: item('3') == ['true', 'false'])
    if item('Pause')[1] != 'false' or js("return document.querySelectorAll('.menu:not([hidden])').length") != 0:
        fail('the game did not start, or its menus stayed open')
    wait_for('the enemies to roam', lambda: labels()[1:4] != START[1:])
    if js("return document.getElementById('announcer').textContent") != 'New game, 3 hit points':
        fail('the new game was announced as %r' % js("return document.getElementById('announcer').textContent"))

    # --- arrows: the first press turns, the next steps, 64 twips at a time
    keys(Keys.ARROW_RIGHT)
    time.sleep(0.4)
    if labels()[0] != ' 512, 512':
        fail('a new arrow moved the player: %r' % labels()[0])
    keys(Keys.ARROW_RIGHT)
    wait_for('a step to the right', lambda: labels()[0] == ' 576, 512')

    # --- Space fires: the bullet's white ring shows on the canvas
    def white_pixels():
        return js("""const c = document.getElementById('arena-canvas');
                     const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
                     let n = 0; for (let i = 0; i < d.length; i += 4) if (d[i] == 255 && d[i + 1] == 255 && d[i + 2] == 255) n++;
                     return n;""")
    wait_for('the nine sound cues to decode', lambda: js('return Module.zorblat.cues.filter(c => c).length') == 9, 5)
    keys(' ')
    wait_for('the bullet to show', lambda: white_pixels() > 0, 5)

    # --- audio started by the first key, and the shot heard from the player
    if js('return Module.zorblat.audio.state') != 'running':
        fail('the audio did not start with the first key: %r' % js('return Module.zorblat.audio.state'))
    shot = js('return Module.zorblat.cuesPlayed.filter(c => c.cue == 0).pop()')
    if not shot or shot['state'] != 'running' or abs(shot['pan']) > 0.3:
        fail('the shot was not heard from the player: %r' % shot)

    # --- Help and About open beside the game and leave it the keys
    for menu_keys, panel in (((Keys.ALT, 'h'), Keys.ENTER), 'Help'), (((Keys.ALT, 'h'), Keys.ARROW_DOWN, Keys.ENTER), 'about'):
        before = labels()[0]
        keys(*menu_keys)
        wait_for(panel + ' to open', lambda: js("""return [...document.querySelectorAll('.panel')]
                 .some(p => !p.hidden && p.getAttribute('aria-label') == arguments[0])""", panel))
        if js("return document.activeElement.closest('.panel') !== null"):
            fail('opening %s took the keyboard' % panel)
        keys(Keys.ARROW_RIGHT)  # Alt was a key of its own: this one turns,
        time.sleep(0.3)
        keys(Keys.ARROW_RIGHT)  # and this one steps
        wait_for('a step with %s open' % panel, lambda: labels()[0] != before)
    if screenshot:
        driver.save_screenshot(screenshot)
    if js("return document.querySelector('.panel .label').textContent") != 'Use the arrow keys to move.':
        fail('the help panel reads %r' % js("return document.querySelector('.panel').textContent"))

    # --- the enemies' words follow them as they roam, on a road and between two
    places = set()
    for sample in range(24):
        check_position_words('in play,')
        places.update(js("return [...document.querySelectorAll('#arena-labels .label[data-role=position]')]"
                         ".map(e => e.lastElementChild.textContent.includes('between'))"))
        time.sleep(0.1)
    if places != {True, False}:
        fail('in 2.4 s of play no enemy was seen both on a road and between two')

    # --- Pause holds the game: a recording saved meanwhile replays to what the page shows
    keys((Keys.CONTROL, 'p'))
    wait_for('Pause to be ticked', lambda: item('Pause')[0] == 'true')
    time.sleep(0.3)
    paused = labels()
    time.sleep(1)
    if labels() != paused:
        fail('the game went on while paused: %r then %r' % (paused, labels()))
    trace, replayed = replayed_labels(save_recording('paused.recording'))
    if replayed != page_labels_without_heading():
        fail('the recording saved in a pause replays to %r, the page shows %r' % (replayed, labels()))
    keys((Keys.CONTROL, 'p'))
    wait_for('Pause to be unticked', lambda: item('Pause')[0] == 'false')

    # --- a hidden tab holds the clock: no beat from hiding to showing again
    js("""window.hiddenBeats = null;
          document.addEventListener('visibilitychange', () => {
            if (document.hidden) window.beatsAtHiding = Module._zorblat_beats();
            else window.hiddenBeats = Module._zorblat_beats() - window.beatsAtHiding;
          });""")
    main_window = driver.current_window_handle
    driver.switch_to.new_window('tab')
    time.sleep(1)
    driver.switch_to.window(main_window)
    wait_for('the page to be shown again', lambda: js('return window.hiddenBeats !== null'), 10)
    hidden_beats = js('return window.hiddenBeats')
    print('held while hidden: %d beats from hiding the tab to showing it again, 1 s or more' % hidden_beats)
    if hidden_beats > 2:
        fail('the game went on in a hidden tab: %d beats' % hidden_beats)

    # --- the end-of-game box: a game of one hit point, soon lost by a player who stands still
    keys((Keys.ALT, 'g'), Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ENTER)
    wait_for('item 1 to be ticked', lambda: item('1') == ['true', 'false'])
    cost = js('return [Module.zorblat.beatCost, Module.zorblat.beatCount, Module.zorblat.paintCost]')
    wait_for('the end-of-game box', box_open, 120)
    keys(Keys.ARROW_RIGHT, ' ', Keys.ENTER, 'n')  # within its first half second: nothing
    time.sleep(0.2)
    if not box_open():
        fail("a key in the box's first half second answered it")
    if js("return document.activeElement.id") != 'box-yes':
        fail('the focus is not on Yes but on %r' % js("return document.activeElement.id"))
    if js("return document.getElementById('box-title').textContent") != ' {YOU LOSE} ':
        fail('the box is titled %r' % js("return document.getElementById('box-title').textContent"))
    time.sleep(0.5)
    keys(Keys.ARROW_RIGHT)  # arrows do not move the focus to No
    time.sleep(0.1)
    keys(' ')  # so Space answers Yes
    wait_for('Yes to close the box', lambda: not box_open(), 5)
    if labels()[0] != ' 512, 512' or labels()[4] != 'HitPoint:  1':
        fail('Yes did not start a new game of one hit point: %r' % labels())
    wait_for('the second end-of-game box', box_open, 120)
    time.sleep(0.6)
    for focused in ('box-no', 'box-yes'):  # Tab moves the focus between the two, and answers nothing
        keys(Keys.TAB)
        time.sleep(0.1)
        if not box_open() or js("return document.activeElement.id") != focused:
            fail('Tab left the box %s with the focus on %r, not %s'
                 % ('open' if box_open() else 'closed', js("return document.activeElement.id"), focused))
    keys('n')
    wait_for('No to end the game', lambda: js("return !document.getElementById('ended').hidden"), 5)
    if js("return document.getElementById('game').hidden") is not True:
        fail('the arena still shows after the end')

    trace, replayed = replayed_labels(save_recording('ended.recording'))
    if replayed != page_labels_without_heading():
        fail('the ended game replays to %r, the page ended on %r' % (replayed, labels()))
    boxes = [line for line in trace.split('\n') if line.startswith('box ')]
    if boxes != ['box " {YOU LOSE} " "Do you want to play again?" yes', 'box " {YOU LOSE} " "Do you want to play again?" no']:
        fail('the replayed boxes are %r' % boxes)
    if console_errors():
        fail('console errors in play: %r' % console_errors())
    with open(os.path.join(work, 'ended.recording')) as recording:
        if 'key 80' in recording.read().split('\n'):
            fail('a menu shortcut reached the game as a key')

    # --- Escape, and Exit's shortcut, end a game in play as well, each with the closing line
    for way_out in (Keys.ESCAPE, (Keys.CONTROL, 'x')):
        driver.get(address)
        wait_for('the game to start again', lambda: js('return !!(window.Module && Module.firstFrameMs)'))
        keys(way_out)
        wait_for('%r to end the game' % (way_out,), lambda: js("return !document.getElementById('ended').hidden"), 5)
    if console_errors():
        fail('console errors at the end: %r' % console_errors())
    beat_ms, beat_count, paint_ms = cost
    print('main thread: %.3f ms a heartbeat over %d beats of play, painting %.1f ms in all'
          % (beat_ms / beat_count, beat_count, paint_ms))
    print('PASS')
finally:
    driver.quit()
    server.shutdown()
