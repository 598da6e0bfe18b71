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


def hold(index, ms, late_ms=0):
    """Button index held from the page's next read of the pad to its first
    read ms later; late_ms: every fifth frame meanwhile comes that late."""
    driver.execute_async_script("""const [b, ms, late, done] = arguments;
        const button = window.testPad.buttons[b];
        let frame = 0, held = true;
        const slow = () => {
          if (!held) return;
          const from = performance.now();
          if (late && ++frame % 5 == 0) while (performance.now() - from < late) {}
          requestAnimationFrame(slow);
        };
        requestAnimationFrame(slow);
        window.holdPad(() => { button.pressed = true; }, () => { button.pressed = false; held = false; done(); }, ms);""",
                                index, ms, late_ms)


def tap(index):
    hold(index, 150)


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
          window.padStep = null;
          navigator.getGamepads = () => {
            const now = performance.now();
            if (window.padStep) window.padStep(now);
            if (window.padReads) window.padReads.push([now, window.testPad.buttons[window.heldButton].pressed]);
            return [window.testPad, null, null, null];
          };
          // press() at the page's next read of the pad, release() at its
          // first read ms later: how long the game's side sees a button held
          // is the page's doing, however late the test's own process runs.
          window.holdPad = (press, release, ms) => {
            let from = null;
            window.padStep = (now) => {
              if (from === null) {
                press();
                from = now;
              } else if (now - from >= ms) {
                window.padStep = null;
                release();
              }
            };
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
    # The stick, pushed left, then back inside its dead zone.
    driver.execute_async_script("""const done = arguments[0], axes = window.testPad.axes;
        window.holdPad(() => { axes[0] = -0.9; }, () => { axes[0] = 0.1; done(); }, 150);""")
    tap(A)
    tap(B)
    # Directions held 2 s by the page's reads, the second while every fifth
    # frame comes 100 ms late, as a slow machine's do: what each hold gives is
    # judged from those reads below.
    holds = [(RIGHT, 'key 39', 0), (DOWN, 'key 40', 100)]
    reads = []
    for held, _, late_ms in holds:
        js('window.heldButton = arguments[0]; window.padReads = [];', held)
        hold(held, 2000, late_ms)
        reads.append([t for t, down in js('const r = window.padReads; window.padReads = null; return r;') if down])
    tap(START)  # the game goes on, to be lost by a player who stands still
    wait_for('Start to let the game go on', lambda: not pause_ticked(), 5)

    # At each box's opening by the page's own clock (a loaded machine's test
    # sees the box later than the page opened it): in the first, A pressed at
    # once and let go 150 ms on, within its first half second, so nothing; in
    # the second, B held through the half second, whose repeats answer nothing.
    js("""const [a, b] = arguments, box = document.getElementById('box');
          let opened = 0;
          window.bHeld = false;
          new MutationObserver(() => {
            if (!box.open) return;
            const button = window.testPad.buttons[++opened == 1 ? a : b];
            window.holdPad(() => { button.pressed = true; }, () => {
              button.pressed = false;
              window.bHeld = opened == 2;
            }, opened == 1 ? 150 : 1000);
          }).observe(box, {attributes: true, attributeFilter: ['open']});""", A, B)
    wait_for('the end-of-game box', box_open, 120)
    time.sleep(0.3)
    if not box_open():
        fail("A in the box's first half second answered it")
    time.sleep(0.5)
    tap(DOWN)  # nothing either
    tap(A)
    wait_for('A to answer Yes', lambda: not box_open(), 5)
    wait_for('the second end-of-game box', box_open, 120)
    wait_for('B held a second', lambda: js('return window.bHeld'), 30)
    if not box_open():
        fail('B held from the first half second on answered the box')
    # Pressed, B answers No: the program ends, and the page reads the pad no more.
    js('window.testPad.buttons[arguments[0]].pressed = true', B)
    wait_for('B to answer No and end the game', lambda: js("return !document.getElementById('ended').hidden"), 5)

    made = browser.downloaded(downloads, lambda: driver.find_element(By.ID, 'save').click())
    path = os.path.join(downloads, made[0])
    with open(path) as f:
        lines = f.read().split('\n')
    played = [line for line in lines if line.startswith('key ') or line.startswith('click ')]
    played = played[played.index('click one') + 1:]  # after the keys that chose one hit point
    expected = ['click pause', 'key 38', 'key 39', 'key 37', 'key 40', 'key 37', 'key 32']
    rest = played[len(expected):]
    rest = rest[:rest.index('click pause')] if 'click pause' in rest else []
    presses = [[line for line in rest if line == key] for _, key, _ in holds]
    if played[:len(expected)] != expected or rest != sum(presses, []) or not all(presses):
        fail('the controller reached the game as %r' % played)
    # A hold as the game's side saw it: its first read the press, a repeat
    # due 660 ms on and every 40 ms after until its last read, never sooner.
    # A read gives one press at most and a late one does not catch up: with
    # reads at most 40 ms apart every one due comes, and a gap of more than
    # 40 ms may cost as many as the 40 ms periods it spans; however late the
    # reads, the first read 40 ms after a repeat repeats again, if none
    # between did. The game's side counts whole milliseconds: one either way.
    for (_, key, late_ms), seen, pressed in zip(holds, reads, presses):
        if not seen:
            fail('the page never read the held direction')
        held_ms = seen[-1] - seen[0]
        due = math.floor((held_ms - 660) / 40) + 1 if held_ms >= 660 else 0
        gaps = [b - a for a, b in zip(seen, seen[1:]) if b > seen[0] + 660 and b - a > 40]
        spared = sum(math.ceil(g / 40) for g in gaps)
        chained, next_ms = 0, seen[0] + 660
        for t in seen[1:]:
            if t >= next_ms:
                chained, next_ms = chained + 1, t + 40
        least = max(due - spared, chained) - 1
        repeats = len(pressed) - 1
        said = ('%s held %.0f ms (every fifth frame %d ms late) over %d reads gave %d repeats, from %d to %d'
                % (key, held_ms, late_ms, len(seen), repeats, least, due + 1))
        if not least <= repeats <= due + 1:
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
