#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's menus against tests/menu_sequences.txt, the desktop's menu bar
# key for key: each row's keys, trusted ones through the DevTools protocol,
# and the page's recording (heartbeats left out) is the row's events. Then a
# pointer left still over a menu never changes what the keys choose.
#
#   menu_sequences_test.py PAGE_DIR TABLE

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import fail, wait_for  # noqa: E402

page_dir, table = sys.argv[1], sys.argv[2]
# xdotool's names as a browser names the key (KeyboardEvent.key, .code) and its Windows key code.
KEYS = {'Escape': ('Escape', 'Escape', 27), 'Return': ('Enter', 'Enter', 13), 'space': (' ', 'Space', 32),
        'Tab': ('Tab', 'Tab', 9), 'Left': ('ArrowLeft', 'ArrowLeft', 37), 'Up': ('ArrowUp', 'ArrowUp', 38),
        'Right': ('ArrowRight', 'ArrowRight', 39), 'Down': ('ArrowDown', 'ArrowDown', 40),
        'alt': ('Alt', 'AltLeft', 18), 'ctrl': ('Control', 'ControlLeft', 17)}
MODIFIER_BITS = {'alt': 1, 'ctrl': 2}


def named(key):
    if key in KEYS:
        return KEYS[key]
    code = ('Digit' if key.isdigit() else 'Key') + key.upper()
    return key, code, ord(key.upper())


def send(driver, key, kind, modifiers):
    name, code, number = named(key)
    event = {'type': kind, 'key': name, 'code': code, 'windowsVirtualKeyCode': number, 'modifiers': modifiers}
    if kind == 'keyDown' and len(name) == 1 and not modifiers & 2:
        event['text'] = name
    driver.execute_cdp_cmd('Input.dispatchKeyEvent', event)


def type_keys(driver, typed):
    """Each word as xdotool types it: its modifiers pressed in order, the key, all let go."""
    for word in typed.split():
        parts = word.split('+')
        held = 0
        for modifier in parts[:-1]:
            send(driver, modifier, 'rawKeyDown', held)
            held |= MODIFIER_BITS[modifier]
        send(driver, parts[-1], 'keyDown', held)
        send(driver, parts[-1], 'keyUp', held)
        for modifier in reversed(parts[:-1]):
            held &= ~MODIFIER_BITS[modifier]
            send(driver, modifier, 'keyUp', held)
        time.sleep(0.06)


def events(driver):
    text = driver.execute_script('return Module.zorblat.recordingText()')
    return '|'.join(line for line in text.split('\n')
                    if line and line != 'tick' and not line.startswith('#') and not line.startswith('random'))


def fresh(driver, address):
    driver.get(address)
    wait_for('the game to start', lambda: driver.execute_script('return !!(window.Module && Module.firstFrameMs)'))


rows = []
with open(table) as lines:
    for line in lines:
        if line.strip() and not line.startswith('#'):
            name, typed, want = (part.strip() for part in line.split('|', 2))
            rows.append((name, typed, '|'.join(e.strip() for e in want.split('|'))))

work = tempfile.mkdtemp()
server, address = browser.serve(page_dir)
driver = browser.chromium(work)
try:
    for name, typed, want in rows:
        fresh(driver, address)
        type_keys(driver, typed)
        time.sleep(0.4)  # a heartbeat writes the last key's event
        got = events(driver)
        if got != want:
            fail('%s (%s): the game received %r, the desktop %r' % (name, typed, got, want))
        print('%s: %s' % (name, got))

    # The pointer left over the first item of Help, the keys choose the second, every time.
    fresh(driver, address)
    type_keys(driver, 'alt+h')
    first = driver.execute_script("""const r = [...document.querySelectorAll('.menu-item')]
        .filter(e => e.offsetParent && e.textContent.includes('This game'))[0].getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2]""")
    driver.execute_cdp_cmd('Input.dispatchMouseEvent', {'type': 'mouseMoved', 'x': first[0], 'y': first[1]})
    type_keys(driver, 'Escape Escape')
    chosen = []
    for attempt in range(6):
        before = events(driver)
        type_keys(driver, 'alt+h Down Return')
        time.sleep(0.3)
        chosen.append(events(driver)[len(before):].split('|')[-1])
        type_keys(driver, 'alt+h Escape Escape')  # About's panel is left open; the menu closed
    if chosen != ['click about'] * 6:
        fail('with the pointer over "This game.", Alt+H, Down, Enter chose %r' % chosen)
    print('the pointer still over "This game.": Alt+H, Down, Enter chose About 6 times in 6')
    print('PASS')
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
