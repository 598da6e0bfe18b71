#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# On a 360 x 640 touch phone the page is whole and played by taps alone:
# the menus, the pad (a tap is one press of its arrow: the first turns, the
# next steps), the fire button and the end-of-game box. While a game runs,
# leaving the page asks first, and the recording outlives the reload. After
# one load the page is installable and, its server gone and the network
# offline, reloads and plays with its pictures.
#
#   touch_offline_test.py PAGE_DIR [SCREENSHOT]

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import fail, wait_for  # noqa: E402

page_dir = sys.argv[1]
screenshot = sys.argv[2] if len(sys.argv) > 2 else None


work = tempfile.mkdtemp()
server, address = browser.serve(page_dir)
driver = browser.chromium(work)


def js(script, *args):
    return driver.execute_script(script, *args)


def centre(selector, text=None):
    return js("""const e = [...document.querySelectorAll(arguments[0])]
                 .filter(e => e.getClientRects().length && (!arguments[1] || e.textContent.trim() == arguments[1]))[0];
                 if (!e) return null;
                 const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];""",
              selector, text)


def tap(selector, text=None):
    at = wait_for('%s %s to tap' % (selector, text or ''), lambda: centre(selector, text), 5)
    point = {'x': at[0], 'y': at[1], 'radiusX': 6, 'radiusY': 6}
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [point]})
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
    time.sleep(0.15)


def labels():
    return js("return [...document.querySelectorAll('#arena-labels .label')].map(e => (e.firstElementChild || e).textContent)")


def started():
    return js('return !!(window.Module && Module.firstFrameMs)')


try:
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': 360, 'height': 640, 'deviceScaleFactor': 3, 'mobile': True})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
    driver.execute_cdp_cmd('Emulation.setEmitTouchEventsForMouse', {'enabled': True, 'configuration': 'mobile'})
    driver.get(address)
    wait_for('the game to start', started)
    time.sleep(0.3)

    # --- the whole page in view, no scrolling, the pad's buttons a thumb's size
    view = js("""const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
        return {coarse: matchMedia('(pointer: coarse)').matches,
                scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
                out: [...document.querySelectorAll('#game, #how, #pad button, #save')]
                     .filter(e => !inside(e.getBoundingClientRect())).map(e => e.id || e.className),
                small: [...document.querySelectorAll('#pad button')].map(e => e.getBoundingClientRect())
                       .filter(r => r.width < 44 || r.height < 44).length,
                buttons: document.querySelectorAll('#pad button').length,
                touch: getComputedStyle(document.body).touchAction}""")
    if not view['coarse'] or view['buttons'] != 5 or view['small'] or view['out'] or view['scrolls']:
        fail('the phone shows %r' % view)
    if view['touch'] != 'none':
        fail('a finger would pan or zoom the page: touch-action %r' % view['touch'])
    if screenshot:
        driver.save_screenshot(screenshot)

    # --- a game by taps: Game, New, Hitpoint, 1
    for selector, text in (('.menu-title', 'Game'), ('.menu-item', 'New▸'), ('.menu-item', 'Hitpoint▸'),
                           ('.menu-item', '1')):
        tap(selector, text)
    wait_for('a game of one hit point', lambda: labels()[4] == 'HitPoint:  1', 5)
    if js("return document.querySelectorAll('.menu:not([hidden])').length"):
        fail('the menus stayed open after the tap that chose 1')
    tap('#pad .right')
    time.sleep(0.3)
    if labels()[0] != ' 512, 512':
        fail('the first tap on the right arrow moved the player: %r' % labels()[0])
    tap('#pad .right')
    wait_for('a step to the right', lambda: labels()[0] == ' 576, 512', 5)
    tap('#pad .fire')
    recording = js('return Module.zorblat.recordingText()')
    if recording.count('key 39') != 2 or 'key 32' not in recording.split('\n'):
        fail('the taps reached the game as %r' % [l for l in recording.split('\n') if l.startswith('key')])

    # --- leaving asks first while a game runs
    asked = js("const e = new Event('beforeunload', {cancelable: true}); dispatchEvent(e); return e.defaultPrevented")
    if not asked:
        fail('a reload in a game would not ask first')

    # --- the box, answered by a tap on Yes: a new game runs
    wait_for('the end-of-game box', lambda: js("return document.getElementById('box').open"), 120)
    time.sleep(0.7)
    tap('#box-yes')
    wait_for('Yes to close the box', lambda: not js("return document.getElementById('box').open"), 5)
    if labels()[0] != ' 512, 512':
        fail('Yes did not start a new game: %r' % labels())
    played = js('return Module.zorblat.recordingText()')

    # --- installable, the worker in charge, before the network goes
    js('return navigator.serviceWorker.ready.then(() => true)')
    wait_for('the worker to control the page', lambda: js('return !!navigator.serviceWorker.controller'), 10) \
        if js('return !!navigator.serviceWorker.controller') else None
    errors = driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})
    if errors.get('installabilityErrors'):
        fail('chromium would not install the page: %r' % errors)

    # --- a reload that the player lets happen keeps the last game's recording
    js('setTimeout(() => location.reload(), 0)')
    # (WebDriver accepts a reload's prompt itself: whether the page asks is the event's check above.)
    wait_for('the reloaded game', started)
    kept = js("return localStorage.getItem('zorblat.last-recording')") or ''
    if not kept.startswith(played[:2000]) or 'click one' not in kept:
        fail('the reload kept %d bytes of the %d-byte recording' % (len(kept), len(played)))

    # --- offline: the server gone, the network cut, a reload still plays with its pictures
    if not js('return !!navigator.serviceWorker.controller'):
        fail('no service worker controls the page after its second load')
    server.shutdown()
    server.server_close()
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.emulateNetworkConditions',
                           {'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
    driver.execute_cdp_cmd('Page.reload', {})
    wait_for('the game to start offline', started, 20)
    offline = js("""return {missing: !document.getElementById('missing').hidden, failed: !document.getElementById('failed').hidden,
                            pictures: Module.zorblat.pictures.filter(p => p instanceof ImageBitmap).length}""")
    if offline['missing'] or offline['failed'] or offline['pictures'] < 16:
        fail('offline, the page shows %r' % offline)
    print('360 x 640 by touch: a game to the box and on; asks before a reload; installable; offline with %d pictures'
          % offline['pictures'])
    print('PASS')
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
