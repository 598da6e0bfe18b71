#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Watching a recording in the page, as the desktop's --play watches one: a
# game played and saved here, chosen with "Watch a recording...", plays to
# where it was saved and stops there, saying so in the desktop's line; the
# reviewed games play to their traces' last labels, their boxes answered by
# the file, and one that ended the program stays as it ended; keys do nothing
# but Escape, which ends the watching (in a box too); a bad file is refused
# with the desktop's own line. Then full screen: the button and F11 enter it,
# the arena is scaled by whole pixels, and the Escape that leaves it is no
# key of the game's.
#
#   watch_test.py PAGE_DIR ZORBLAT_REPLAY ZORBLAT SCENARIOS_DIR [SCREENSHOT_PREFIX]

import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import fail, wait_for  # noqa: E402

page_dir, replay = sys.argv[1:3]
desktop = os.path.abspath(sys.argv[3])
scenarios = os.path.abspath(sys.argv[4])
shots = sys.argv[5] if len(sys.argv) > 5 else None
ENDED = 'played to its end; Escape, Ctrl+X or the close button end the program'
GAME_ENDED = 'the recorded game ended here; Escape, Ctrl+X or the close button end the program'


work = tempfile.mkdtemp()
downloads = os.path.join(work, 'downloads')
os.makedirs(downloads)
server, address = browser.serve(page_dir)
driver = browser.chromium(work)
driver.set_script_timeout(30)
driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})


def js(script, *args):
    return driver.execute_script(script, *args)


def keys(*sequence):
    chain = ActionChains(driver)
    for k in sequence:
        if isinstance(k, tuple):  # a modifier held over a key
            chain.key_down(k[0]).send_keys(k[1]).key_up(k[0])
        else:
            chain.send_keys(k)
    chain.perform()


def labels():
    """The arena's labels as the trace has them: the heading, "captured", is none of its fields."""
    return js("""return [...document.querySelectorAll('#arena-labels .label')]
                 .filter(e => e.dataset.role != 'heading').map(e => (e.firstElementChild || e).textContent)""")


def told():
    return js("const l = document.getElementById('watch-line'); return l.hidden ? null : l.textContent")


def shot(name):
    if shots:
        driver.save_screenshot('%s%s.png' % (shots, name))


def load():
    """A fresh page, started; whether it is watching."""
    wait_for('the game to start', lambda: js('return !!(window.Module && Module.firstFrameMs)'))
    return js('return !!Module.zorblat.watching')


def new_game():
    keys((Keys.ALT, 'g'), Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
    wait_for('a game of 3 hit points', lambda: labels()[4] == 'HitPoint:  3')


def choose(path):
    """The file chosen as the player chooses it, through the page's file input; the page reloads to watch it."""
    chooser = driver.find_element(By.ID, 'watch-file')
    js("arguments[0].hidden = false", chooser)
    chooser.send_keys(path)
    try:
        js("arguments[0].hidden = true", chooser)
    except (StaleElementReferenceException, WebDriverException):
        pass  # the page already reloaded to watch it (chromium says either)


def watch(path):
    js('window.beforeWatching = true')
    choose(path)
    wait_for('the page to reload', lambda: js('return !window.beforeWatching'))
    if not load():
        fail('the page reloaded but does not watch %s: %r' % (os.path.basename(path), told()))


def trace_labels(path):
    """The labels of the last line of zorblat-replay's trace of the file: L1, the three L2, L3, L5."""
    with open(path, 'rb') as script:
        trace = subprocess.run([replay], stdin=script, capture_output=True, check=True).stdout.decode()
    return trace.strip().split('\n')[-1].split('"')[1::2]


def ending_line(path):
    """The file's line of the event in which the recorded game ended the program: the trace's last."""
    with open(path, 'rb') as script:
        trace = subprocess.run([replay], stdin=script, capture_output=True, check=True).stdout.decode()
    event = int(trace.strip().split('\n')[-1].split(' ')[0])
    with open(path) as script:
        events = [n for n, line in enumerate(script, 1) if line.strip() and not line.startswith('#')]
    return events[event - 1]


def desktop_refusal(path):
    """What the desktop's --play says of a file it refuses (before any window: no display needed)."""
    run = subprocess.run([desktop, '--play', os.path.basename(path)], capture_output=True, timeout=20,
                         cwd=os.path.dirname(path),
                         env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
    if run.returncode != 2:
        fail('the desktop did not refuse %s: status %d' % (path, run.returncode))
    return run.stderr.decode().strip()


try:
    driver.get(address)
    if load():
        fail('a fresh page watches')
    if js("return document.getElementById('watch').disabled"):
        fail('Watch a recording... is disabled once the game has started')

    # --- a game played and saved here, watched: it ends where it was saved
    new_game()
    for k in (Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ARROW_DOWN, ' '):
        keys(k)
        time.sleep(0.3)
    time.sleep(1)
    keys((Keys.CONTROL, 'p'))
    wait_for('the game to pause', lambda: js("""return [...document.querySelectorAll('.menu-item')]
             .some(e => e.textContent.includes('Pause') && e.getAttribute('aria-checked') == 'true')"""))
    time.sleep(0.3)
    at_save = labels()
    saved = browser.downloaded(downloads, lambda: driver.find_element(By.ID, 'save').click())
    played = os.path.join(work, 'played.recording')
    os.rename(os.path.join(downloads, saved[0]), played)
    if trace_labels(played) != at_save:
        fail('the saved recording replays headless to %r, the page showed %r' % (trace_labels(played), at_save))
    watch(played)
    if told() != 'Watching played.recording.':
        fail('watching says %r' % told())
    if js('return Module._zorblat_game_running()'):
        fail('a game watched counts as one that leaving the page would lose')
    # Keys and menu clicks do nothing while it plays: no turn, no step, no new game.
    early = labels()
    keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT, Keys.ARROW_LEFT, ' ', (Keys.CONTROL, 'p'))
    js("[...document.querySelectorAll('.menu-item')].filter(e => e.textContent.includes('Pause'))[0].click()")
    wait_for('the played-back game to end', lambda: told() == 'zorblat: played.recording: ' + ENDED, 30)
    shot('played-out')
    if labels() != at_save:
        fail('the watched game ended at %r, it was saved at %r (it began at %r)' % (labels(), at_save, early))
    time.sleep(0.5)
    if labels() != at_save or js('return Module.zorblat.ended') or js("return document.getElementById('game').hidden"):
        fail('the window did not stay as the watched game left it')
    if js('return Module.zorblat.recordingText()') != '':
        fail('watching recorded a game')

    # --- the reviewed games, played to their traces' last labels: a box
    # answered Yes goes on to a new game; No ends the recorded game, and the
    # window stays as it was
    for name, ended_program in (('won_game', False), ('lost_game', True)):
        path = os.path.join(scenarios, name + '.script')
        line = 'line %d: %s' % (ending_line(path), GAME_ENDED) if ended_program else ENDED
        watch(path)
        wait_for('the box of %s' % name, lambda: js("return document.getElementById('box').open"), 30)
        opened = time.monotonic()
        shot(name + '-box')
        # The buttons do nothing: the file answers, once the box has stood long enough to be read.
        js("document.getElementById('box-yes').click(); document.getElementById('box-no').click()")
        wait_for('the file to answer the box', lambda: not js("return document.getElementById('box').open"), 10)
        if time.monotonic() - opened < 1.0:
            fail('the box of %s was answered after %.2f s' % (name, time.monotonic() - opened))
        expected = 'zorblat: %s.script: %s' % (name, line)
        wait_for('%s to play out' % name, lambda: told() == expected, 30)
        if labels() != trace_labels(path):
            fail('%s watched ends at %r, its trace at %r' % (name, labels(), trace_labels(path)))
        if js('return Module.zorblat.ended'):
            fail('the page ended with %s' % name)

    # --- Escape ends the watching, while it plays and while a box stands
    for name, in_box in (('won_game', False), ('lost_game', True)):
        watch(os.path.join(scenarios, name + '.script'))
        if in_box:
            wait_for('the box', lambda: js("return document.getElementById('box').open"), 30)
        else:
            wait_for('a second of the watched game', lambda: js('return Module._zorblat_beats()') > 64)
        keys(Keys.ESCAPE)
        wait_for('the watching to end', lambda: js('return Module.zorblat.ended'), 5)
        if not js("return document.getElementById('game').hidden && !document.getElementById('ended').hidden"):
            fail('Escape ended the watching of %s but the page does not say so' % name)
        if in_box and js("return document.getElementById('box').open"):
            fail('the box stayed open after Escape')
    # The box's close button ends it too, and so does Exit's shortcut.
    for way_out in ("document.getElementById('box-close').click()", None):
        watch(os.path.join(scenarios, 'lost_game.script'))
        wait_for('the box', lambda: js("return document.getElementById('box').open"), 30)
        if way_out:
            js(way_out)
        else:
            keys((Keys.CONTROL, 'x'))
        wait_for('the watching to end', lambda: js('return Module.zorblat.ended'), 5)

    # --- a bad file: refused with the desktop's line, the game on the page as it was
    driver.get(address)
    load()
    bad = [('garbage.recording', b'\x00\xff\xfe garbage \x1b[2J\n'),
           ('unknown.recording', b'tick\nkey 40\nfrobnicate 3\n'),
           ('c1.recording', b'tick\nkey 40\n\xc2\x9b2J\x9bbad\n'),
           ('long.recording', b'#' * 4097),
           ('key.recording', b'tick\nkey\n')]
    for name, content in bad:
        path = os.path.join(work, name)
        with open(path, 'wb') as f:
            f.write(content)
        expected = desktop_refusal(path)
        if not expected.startswith('zorblat: %s: line ' % name) or '\n' in expected:
            fail('the desktop refuses %s with %r' % (name, expected))
        js('window.beforeWatching = true')
        choose(path)
        wait_for('%s refused' % name, lambda: told() == expected, 5)
        if not js('return window.beforeWatching') or js('return !!Module.zorblat.watching'):
            fail('%s was not refused in place' % name)
    shot('refused')
    # Handed over as text, as a best's recording is.
    refused = driver.execute_async_script(
        "Module.watchRecording('tick\\nbogus\\n', 'best').then(arguments[0])")
    if not refused.startswith('zorblat: best: line 2: '):
        fail('a bad recording handed over as text was refused with %r' % refused)
    new_game()  # the page still plays

    # --- full screen, where headless chromium allows it
    if not js('return document.fullscreenEnabled'):
        print('headless chromium has no full screen here: only its button hidden is checked')
        if js("return !document.getElementById('fullscreen').hidden"):
            fail('the Full screen button shows where there is none')
    else:
        for enter in ('button', 'F11'):
            if enter == 'button':
                driver.find_element(By.ID, 'fullscreen').click()
            else:
                keys(Keys.F11)
            wait_for('full screen by the ' + enter, lambda: js('return !!document.fullscreenElement'), 5)
            wait_for('the page fitted to the screen', lambda: js(
                "return innerWidth == screen.width && Module.scale == Math.round(Module.scale) && Module.scale >= 1"), 5)
            scale, width, shown = js("""const a = document.getElementById('arena');
                return [Module.scale, a.offsetWidth, a.getBoundingClientRect().width]""")
            if abs(width * scale - shown) > 0.01:
                fail('the arena is %r pixels wide at scale %r: %r' % (shown, scale, width))
            shot('fullscreen-' + enter.lower())
            keys(Keys.ESCAPE)
            wait_for('full screen to end', lambda: not js('return !!document.fullscreenElement'), 5)
        time.sleep(0.3)
        if js('return Module.zorblat.ended') or 'key 27' in js('return Module.zorblat.recordingText()'):
            fail('the Escape that left full screen reached the game')
        print('full screen by its button and F11 at scale %r, left by Escape, the game on' % scale)
    print('watched: a game saved here to its saved labels, won_game and lost_game to their traces; '
          'Escape, the box\'s close and Ctrl+X end it; %d bad files refused with the desktop\'s line' % len(bad))
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
