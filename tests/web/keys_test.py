#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's keys in the page, pressed as a keyboard would (DevTools'
# trusted keys, each with its place, KeyboardEvent.code): the Keys panel holds
# the game while open, a key pressed for a slot is taken from the action that
# had it with a warning, Cancel keeps nothing, WASD chosen by its access key
# and kept with OK; then the key at W's place, whatever the layout prints on
# it, reaches the game and its recording as Up, the place chosen for Pause
# pauses as the item does, and the recording replays headless to the page's
# state. The keys outlast a reload; a hostile kept value gives the default
# keys and one console line.
#
#   keys_test.py PAGE_DIR ZORBLAT_REPLAY [SCREENSHOT]

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import fail, wait_for  # noqa: E402

page_dir, replay = sys.argv[1], sys.argv[2]
screenshot = sys.argv[3] if len(sys.argv) > 3 else None
work = tempfile.mkdtemp(prefix='zorblat-keys-')
DEFAULTS = [['Left', '—'], ['Up', '—'], ['Right', '—'], ['Down', '—'], ['Space', '—'], ['—', '—'], ['Esc', '—'], ['—', '—']]


server, address = browser.serve(page_dir)
downloads = os.path.join(work, 'downloads')
os.makedirs(downloads)
driver = browser.chromium(work)
driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})


def js(script, *args):
    return driver.execute_script(script, *args)


# Windows' virtual-key codes, which DevTools needs to make the key a browser's own.
VK = {'KeyW': 87, 'KeyS': 83, 'KeyQ': 81, 'KeyG': 71, 'Escape': 27, 'Enter': 13, 'ArrowRight': 39,
      'ArrowDown': 40, 'ArrowUp': 38}
ALT = 1


def press(code, key, modifiers=0):
    """A trusted key at the place code, typing key (as the player's layout would)."""
    down = {'type': 'keyDown' if len(key) == 1 and not modifiers else 'rawKeyDown', 'code': code, 'key': key,
            'windowsVirtualKeyCode': VK[code], 'nativeVirtualKeyCode': VK[code], 'modifiers': modifiers}
    if down['type'] == 'keyDown':
        down['text'] = key
    driver.execute_cdp_cmd('Input.dispatchKeyEvent', down)
    driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'keyUp', 'code': code, 'key': key,
                                                      'windowsVirtualKeyCode': VK[code], 'modifiers': modifiers})
    time.sleep(0.05)


def load():
    driver.get(address)
    wait_for('the game to start', lambda: js('return !!(window.Module && Module.firstFrameMs)'))


def console():
    return [e['message'] for e in driver.get_log('browser')]


def labels():
    return js("""return [...document.querySelectorAll('#arena-labels .label')]
                 .filter(e => e.dataset.role != 'heading').map(e => (e.firstElementChild || e).textContent)""")


def item(caption):
    return js("""return [...document.querySelectorAll('.menu-item')].filter(e => e.textContent.includes(arguments[0]))
                 .map(e => e.getAttribute('aria-checked'))[0]""", caption)


def click_item(caption):
    js("""[...document.querySelectorAll('.menu-item')].find(e => e.textContent.includes(arguments[0])).click()""",
       caption)


def panel_open():
    return js("const d = document.getElementById('keys'); return !!(d && d.open)")


def open_panel():
    click_item('Keys…')
    wait_for('the Keys panel', panel_open, 5)
    time.sleep(0.2)  # the browser's layout map read


def slots():
    return js("""const rows = [];
                 document.querySelectorAll('#keys .keys-slot').forEach(b => {
                   (rows[b.dataset.action] = rows[b.dataset.action] || [])[b.dataset.slot] = b.textContent; });
                 return rows;""")


def click_slot(action, slot):
    js("document.querySelector(`#keys .keys-slot[data-action='${arguments[0]}'][data-slot='${arguments[1]}']`).click()",
       action, slot)


def warning():
    return js("return document.getElementById('keys-warning').textContent")


def start_game():
    press('KeyG', 'g', ALT)
    for code in ('ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowDown'):
        press(code, code)
    press('Enter', 'Enter')
    wait_for('a game of 3 hit points', lambda: item('3') == 'true', 5)


def save_recording(name):
    # An event's line is written as the next one begins (the random values
    # its handler draws go before it): a save within the same beat as the
    # last key would not have that key yet.
    beats = js('return Module._zorblat_beats()')
    wait_for('a beat to pass', lambda: js('return Module._zorblat_beats()') > beats, 5)
    made = browser.downloaded(downloads, lambda: js("document.getElementById('save').click()"))
    path = os.path.join(work, name)
    os.rename(os.path.join(downloads, made[0]), path)
    with open(path) as f:
        lines = f.read().split('\n')
    with open(path, 'rb') as script:
        trace = subprocess.run([replay], stdin=script, capture_output=True, check=True).stdout.decode()
    return lines, trace.strip().split('\n')[-1].split('"')[1::2]


try:
    # --- hostile values kept in the browser: the default keys, one line on the console each time
    hostile = ['KeyW KeyW', '\x1b[2J\u202e' + 'K' * 5000, 'AltLeft', 'none none']
    load()
    console()
    for value in hostile:
        js("localStorage.clear(); localStorage.setItem('zorblat.keys/up', arguments[0])", value)
        load()
        lines = [m for m in console() if 'keys/' in m]
        if len(lines) != 1 or 'default keys' not in lines[0] or len(lines[0]) > 200:
            fail('a hostile keys/up %r gave the console %r' % (value[:20], lines))
        open_panel()
        if slots() != DEFAULTS:
            fail('a hostile keys/up %r gave the keys %r' % (value[:20], slots()))
        press('Escape', 'Escape')
        wait_for('Escape to close the panel', lambda: not panel_open(), 5)
    js('localStorage.clear()')
    load()
    if [m for m in console() if 'keys/' in m]:
        fail('the page with nothing kept said %r' % console())

    # --- the panel holds the game: no beat, no key reaches it
    start_game()
    wait_for('the enemies to roam', lambda: labels()[1] != ' 3584, 3584')
    open_panel()
    beats = js('return Module._zorblat_beats()')
    before = labels()
    press('ArrowRight', 'ArrowRight')
    press('ArrowRight', 'ArrowRight')
    time.sleep(0.5)
    if js('return Module._zorblat_beats()') != beats or labels() != before:
        fail('the game went on under the Keys panel: %d beats, %r then %r'
             % (js('return Module._zorblat_beats()') - beats, before, labels()))
    if slots() != DEFAULTS:
        fail('the panel shows the keys %r' % slots())

    # --- a key pressed for a slot, taken from the action that had it; Cancel keeps nothing
    click_slot(4, 1)  # Fire's second
    if slots()[4][1] != 'Press a key…':
        fail('the slot waiting for a key reads %r' % slots()[4][1])
    press('Escape', 'Escape')  # while a slot waits, even Escape is a key
    if not panel_open() or slots()[4] != ['Space', 'Esc'] or slots()[6] != ['—', '—']:
        fail('Escape for Fire left the panel %s with %r' % ('open' if panel_open() else 'closed', slots()))
    if warning() != 'Esc was taken by Exit, which now goes without it.':
        fail('the warning reads %r' % warning())
    press('Escape', 'Escape')
    wait_for('Cancel', lambda: not panel_open(), 5)
    if js("return Object.keys(localStorage).filter(k => k.startsWith('zorblat.keys/'))"):
        fail('Cancel kept keys')

    # --- WASD by its access key, a place for Pause, OK by Enter; kept in the browser
    open_panel()
    if slots() != DEFAULTS:
        fail('the panel opened after Cancel with %r' % slots())
    press('KeyW', 'w', ALT)
    if slots()[:4] != [['A', 'Left'], ['W', 'Up'], ['D', 'Right'], ['S', 'Down']]:
        fail('WASD gave %r' % slots())
    click_slot(5, 0)
    press('KeyQ', 'a')  # the layout prints A at Q's place, as AZERTY does
    if slots()[5] != ['A', '—'] or warning() != '':
        fail('Pause was given %r, warned %r' % (slots()[5], warning()))
    if screenshot:
        driver.save_screenshot(screenshot)
    press('Enter', 'Enter')
    wait_for('OK', lambda: not panel_open(), 5)
    kept = js("return [localStorage.getItem('zorblat.keys/up'), localStorage.getItem('zorblat.keys/pause')]")
    if kept != ['KeyW ArrowUp', 'KeyQ']:
        fail('OK kept %r' % kept)

    # --- in play: each place as its action, whatever its layout types there
    beats = js('return Module._zorblat_beats()')
    wait_for('the clock to run again', lambda: js('return Module._zorblat_beats()') > beats + 4, 5)
    press('KeyS', 's')  # the player faces down at the start: this steps
    wait_for('a step down', lambda: labels()[0] == ' 512, 576', 5)
    press('KeyW', 'z')  # AZERTY prints Z where W is: Up all the same
    time.sleep(0.3)
    press('KeyQ', 'a')
    wait_for('Pause', lambda: item('Pause') == 'true', 5)
    lines, replayed = save_recording('chosen.recording')
    for line, what in (('key 40', 'S as Down'), ('key 38', 'W as Up')):
        if line not in lines:
            fail('the recording lacks %s (%s): %r' % (line, what, [k for k in lines if k.startswith('key')]))
    for line in ('key 83', 'key 87', 'key 90', 'key 65', 'key 81'):  # S, W, Z, A, Q as themselves
        if line in lines:
            fail('a chosen key reached the game as itself: %s' % line)
    if 'click pause' not in lines or 'key 80' in lines or 'key 17' in lines:
        fail('the place chosen for Pause did not pause as its item: %r' % lines[-8:])
    if replayed != labels():
        fail('the recording replays to %r, the page shows %r' % (replayed, labels()))

    # --- a reload keeps them
    load()
    open_panel()
    # Q's place by the name the layout map gives it, or a US keyboard's: what was learned from a key is gone.
    if slots()[1] != ['W', 'Up'] or slots()[5] != ['Q', '—']:
        fail('after a reload the panel shows %r' % slots())
    press('Escape', 'Escape')
    wait_for('Cancel', lambda: not panel_open(), 5)
    press('KeyW', 'w')
    lines, _ = save_recording('reloaded.recording')
    if 'key 38' not in lines or 'key 87' in lines:
        fail('after a reload W reached the game as %r' % [k for k in lines if k.startswith('key')])
    severe = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
    if severe:
        fail('console errors: %r' % severe)
    print('the Keys panel held the game, kept WASD and Pause at Q, and W reached the recording as key 38')
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
