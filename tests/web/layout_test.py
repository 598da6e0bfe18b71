#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page fits every screen from a small phone's to a 4K one, at each of
# the screen scales browsers use: centred, no scrollbar, nothing cut off
# (the game, the lines under it, the deepest menu, Help and About), and at
# every scale of one CSS pixel or more each pixel of the arena a whole
# number of device pixels.
#
#   layout_test.py PAGE_DIR [SHOTS_DIR]

import os
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import fail, wait_for  # noqa: E402

page_dir = sys.argv[1]
shots = sys.argv[2] if len(sys.argv) > 2 else None
work = tempfile.mkdtemp()
VIEWPORTS = [(320, 568), (360, 640), (768, 1024), (1366, 768), (1920, 1080), (3840, 2160)]
RATIOS = [1, 1.5, 2, 3]


# What the player would miss: anything outside the window, and a window that scrolls.
MEASURE = """
const inside = (r) => r.left >= -0.01 && r.top >= -0.01 && r.right <= innerWidth + 0.01 && r.bottom <= innerHeight + 0.01;
const seen = [...document.querySelectorAll(arguments[0])].filter(e => e.offsetParent !== null || e.getClientRects().length);
const out = seen.filter(e => !inside(e.getBoundingClientRect()))
                .map(e => (e.id || e.className) + ' ' + JSON.stringify(e.getBoundingClientRect()));
const canvas = document.getElementById('arena-canvas').getBoundingClientRect();
const fit = document.getElementById('fit').getBoundingClientRect();
return {out: out,
        scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
        scale: Module.scale, ratio: devicePixelRatio, left: canvas.left, top: canvas.top, width: canvas.width,
        pixels: document.getElementById('arena-canvas').width,
        slack: [fit.left, innerWidth - fit.right]};
"""
SHOWN = '#game, #how, #tools, #save, .menu:not([hidden]), .panel:not([hidden]), #pad button'

server, address = browser.serve(page_dir)
driver = browser.chromium(work)
try:
    driver.get(address)
    wait_for('the game to start', lambda: driver.execute_script('return !!(window.Module && Module.firstFrameMs)'))
    for width, height in VIEWPORTS:
        for ratio in RATIOS:
            where = '%dx%d at %g' % (width, height, ratio)
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': width < 768})
            wait_for('the page to fit ' + where, lambda: driver.execute_script(
                'return [innerWidth, devicePixelRatio]') == [width, ratio])
            time.sleep(0.15)
            m = driver.execute_script(MEASURE, SHOWN)
            if m['scrolls'] or m['out']:
                fail('%s: scrollbars %s, outside the window %r' % (where, m['scrolls'], m['out']))
            if abs(m['slack'][0] - m['slack'][1]) > 1:
                fail('%s: the game is not centred: %r' % (where, m['slack']))
            device = m['scale'] * ratio
            if m['scale'] >= 1 and abs(device - round(device)) > 1e-6:
                # One CSS pixel is a whole number of device pixels only at whole ratios;
                # at 1.5, the largest whole scale may be under 1x, and then 1x itself stands.
                if m['scale'] != 1 or int(ratio * 1) == ratio:
                    fail('%s: the arena at %g device pixels a pixel' % (where, device))
            elif m['scale'] >= 1:
                for edge in (m['left'], m['top']):
                    if abs(edge * ratio - round(edge * ratio)) > 0.02:
                        fail('%s: the arena starts between device pixels (%r)' % (where, edge * ratio))
                if abs(m['width'] - m['pixels'] * m['scale']) > 0.01:
                    fail('%s: the arena is %g wide for %d pixels at %g' % (where, m['width'], m['pixels'], m['scale']))
            # The deepest menu and both panels, in view too.
            ActionChains(driver).key_down(Keys.ALT).send_keys('g').key_up(Keys.ALT).perform()
            ActionChains(driver).send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT).perform()
            time.sleep(0.1)
            menus = driver.execute_script(MEASURE, SHOWN)
            if driver.execute_script("return document.querySelectorAll('.menu:not([hidden])').length") != 3:
                fail('%s: the third menu did not open' % where)
            if menus['scrolls'] or menus['out']:
                fail('%s, menus open: scrollbars %s, outside the window %r' % (where, menus['scrolls'], menus['out']))
            if shots and ratio == 1 and (width, height) in ((360, 640), (1366, 768), (3840, 2160)):
                driver.save_screenshot(os.path.join(shots, 'page-%dx%d-menu.png' % (width, height)))
            ActionChains(driver).send_keys(Keys.ESCAPE, Keys.ESCAPE, Keys.ESCAPE, Keys.ESCAPE).perform()
            driver.execute_script("document.querySelectorAll('.panel').forEach(p => p.hidden = false)")
            time.sleep(0.15)
            panels = driver.execute_script(MEASURE, SHOWN)
            if panels['scrolls'] or panels['out']:
                fail('%s, Help and About shown: scrollbars %s, outside the window %r'
                     % (where, panels['scrolls'], panels['out']))
            if shots and ratio == 1:
                driver.save_screenshot(os.path.join(shots, 'page-%dx%d-panels.png' % (width, height)))
            driver.execute_script("document.querySelectorAll('.panel').forEach(p => p.hidden = true)")
            print('%s: scale %.3g' % (where, m['scale']))
    if driver.execute_script("return document.getElementById('ended').hidden") is not True:
        fail('the sizes ended the game')
    print('PASS')
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
