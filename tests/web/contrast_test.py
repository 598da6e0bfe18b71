#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's high-contrast look as the eye meets it: contrast ratios (WCAG's
# relative luminance) measured on a chromium screenshot's pixels, not on the
# colours the style sheet and the code mean to use. Every text of the arena
# and the menu bar at 7:1 or more, the frame, the blocks, the player and the
# enemies at 3:1 against the ground they stand on; the player's body green
# shown darker pixel for pixel, and shown as drawn again once the look is off.
#
#   contrast_test.py PAGE_DIR [SHOT.png]

import collections
import os
import shutil
import struct
import sys
import tempfile
import time
import zlib

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

page_dir = sys.argv[1]
shot_file = sys.argv[2] if len(sys.argv) > 2 else None

WHITE = (255, 255, 255)
BODY, DARK_BODY = (0x40, 0xC0, 0x40), (0x20, 0x80, 0x20)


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


def png_pixels(data):
    """A PNG of 8-bit RGB or RGBA, as chromium writes them: (width, rows of (r, g, b))."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        fail('the screenshot is no PNG')
    at, idat = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour not in (2, 6) or interlace:
                fail('a screenshot of depth %d, colour type %d, interlace %d' % (depth, colour, interlace))
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            a = row[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + a) & 255
            elif kind == 2:
                row[x] = (row[x] + b) & 255
            elif kind == 3:
                row[x] = (row[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(row[i:i + 3]) for i in range(0, stride, channels)])
        previous = row
    return width, rows


def luminance(c):
    def channel(v):
        s = v / 255
        return s / 12.92 if s <= 0.03928 else ((s + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2])


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def colours(rows, left, top, width, height):
    counted = collections.Counter()
    for y in range(max(0, top), min(len(rows), top + height)):
        for x in range(max(0, left), min(len(rows[y]), left + width)):
            counted[rows[y][x]] += 1
    return counted


def text_ratio(rows, rect):
    """A text's strongest ink (its glyphs' cores) against its ground, the colour most of it is."""
    counted = colours(rows, *rect)
    if not counted:
        return 0
    ground = counted.most_common(1)[0][0]
    return max([ratio(c, ground) for c, n in counted.items() if n >= 3] + [1]), ground


work = tempfile.mkdtemp(prefix='zorblat-web-contrast-')
server, address = browser.serve(page_dir)
driver = browser.chromium(work)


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


def screenshot():
    return png_pixels(driver.get_screenshot_as_png())[1]


ARENA = "const r = document.getElementById('arena-canvas').getBoundingClientRect(); return [r.left, r.top];"
TEXTS = """return [...document.querySelectorAll('#arena-labels .label, #menubar .menu-title')]
             .filter(e => e.textContent.trim()).map(e => {
               const r = e.getBoundingClientRect();
               return [e.textContent, Math.floor(r.left), Math.floor(r.top), Math.ceil(r.width), Math.ceil(r.height)];
             })"""
# The sprites' places from their labels (" 512, 3584" in twips), the player's first.
PLACES = """return [...document.querySelectorAll('#arena-labels .label')].slice(0, 4)
              .map(e => (e.firstElementChild || e).textContent.split(',').map(n => Math.floor(parseInt(n) / 15)))"""


def sprite_body(rows, origin, place):
    """The colour most of a sprite's picture is, the ground left out."""
    counted = colours(rows, origin[0] + place[0], origin[1] + place[1], 32, 32)
    del counted[WHITE]
    return counted


try:
    driver.get(address)
    wait_for('the game to start', lambda: js('return !!(window.Module && Module.firstFrameMs)'))
    keys((Keys.ALT, 'g'), Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
    wait_for('a game of 3 hit points', lambda: js("return document.body.textContent.includes('HitPoint:  3')"))
    keys((Keys.CONTROL, 'p'))  # the sprites held where their labels say
    time.sleep(0.3)
    origin = [round(v) for v in js(ARENA)]
    places = js(PLACES)
    game_look = screenshot()
    player_drawn = sprite_body(game_look, origin, places[0])
    if not player_drawn[BODY]:
        fail('no body green in the player at %r: %r' % (places[0], player_drawn.most_common(4)))

    js("""[...document.querySelectorAll('.menu-item')].filter(e => e.textContent.includes('High contrast'))[0].click()""")
    wait_for('the high-contrast look', lambda: js("return document.body.classList.contains('high-contrast')"))
    time.sleep(0.3)
    shot = driver.get_screenshot_as_png()
    if shot_file:
        with open(shot_file, 'wb') as out:
            out.write(shot)
    rows = png_pixels(shot)[1]

    def at(x, y):
        return rows[origin[1] + y][origin[0] + x]

    measured = {}
    ground = at(150, 110)  # between the blocks, inside the frame
    if ground != WHITE:
        fail('the arena shows on %r, not white' % (ground,))
    # The first pixel off the ground along a row: the frame's line, a cell's,
    # wherever the canvas's fractional place puts them on the screen's pixels.
    def first_off_ground(xs, y):
        return next(at(x, y) for x in xs if at(x, y) != ground)

    measured['frame'] = ratio(first_off_ground(range(20, 60), 150), ground)
    measured["a capture cell's frame"] = ratio(first_off_ground(range(280, 310), 80), ground)
    measured['a block'] = ratio(at(78, 78), ground)
    for k, place in enumerate(places):
        body = sprite_body(rows, origin, place).most_common(1)[0][0]
        measured['player' if k == 0 else 'enemy %d' % k] = ratio(body, ground)
    low = {name: '%.2f' % r for name, r in measured.items() if r < 3}
    if low:
        fail('below 3:1 against the ground: %r' % low)
    texts = {}
    for text, *rect in js(TEXTS):
        texts[text.strip()], _ = text_ratio(rows, rect)
    low = {name: '%.2f' % r for name, r in texts.items() if r < 7}
    if low:
        fail('text below 7:1: %r' % low)
    player_shown = sprite_body(rows, origin, places[0])
    if player_shown[BODY] or player_shown[DARK_BODY] != player_drawn[BODY]:
        fail('the body green is not shown darker pixel for pixel: %d drawn, %d shown, %d left'
             % (player_drawn[BODY], player_shown[DARK_BODY], player_shown[BODY]))

    js("""[...document.querySelectorAll('.menu-item')].filter(e => e.textContent.includes('High contrast'))[0].click()""")
    wait_for('the game look', lambda: not js("return document.body.classList.contains('high-contrast')"))
    time.sleep(0.3)
    if sprite_body(screenshot(), origin, places[0])[BODY] != player_drawn[BODY]:
        fail('the player is not drawn in its own green again once the look is off')
    print('high contrast in the page: ' + ', '.join('%s %.1f' % kv for kv in measured.items())
          + '; texts %.1f to %.1f' % (min(texts.values()), max(texts.values())))
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
