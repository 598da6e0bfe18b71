#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's Settings menu in headless chromium: the page leaving the player
# (another tab taken) pauses a game under way, which the recording writes as
# Pause's click, while the page's own panels and a click in them pause
# nothing; Slowest and Pause when left turned off are kept across a reload,
# ticked in the menu, the heartbeat at 32 a second and the pace in the title;
# and then leaving pauses nothing.
#
#   settings_test.py PAGE_DIR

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


work = tempfile.mkdtemp(prefix='zorblat-web-settings-')
server, address = browser.serve(page_dir)
driver = browser.chromium(work)
driver.set_script_timeout(10)
# The recording is read from the page's own link, never downloaded.
driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'deny'})


def js(script, *args):
    return driver.execute_script(script, *args)


# A menu item by its caption as shown (its access key's mark and its shortcut left out).
ITEM = """const items = [...document.querySelectorAll('.menu-item')].filter(e =>
              [...e.childNodes].filter(n => !(n.classList && (n.classList.contains('mark') ||
                                                              n.classList.contains('shortcut'))))
                .map(n => n.textContent).join('') == arguments[0]);
          if (items.length != 1) throw new Error(items.length + ' items named ' + arguments[0]);
          const item = items[0];"""


def ticked(caption):
    return js(ITEM + "return item.getAttribute('aria-checked') == 'true'", caption)


def click(caption):
    js(ITEM + 'item.click()', caption)


def start_page():
    driver.get(address)
    wait_for('the game to start', lambda: js('return !!(window.Module && Module.firstFrameMs)'))


def recording():
    return driver.execute_async_script("""const done = arguments[0];
        Module.zorblat.save();
        fetch(Module.zorblat.saved).then(r => r.text()).then(done, e => done('failed: ' + e));""")


def pauses():
    return recording().split('\n').count('click pause')


def leave_and_come_back():
    """Another tab takes the page's place, as a player's switching to it does, and gives it back."""
    main = driver.current_window_handle
    driver.switch_to.new_window('tab')
    time.sleep(0.5)
    driver.close()
    driver.switch_to.window(main)
    wait_for('the page to be shown again', lambda: js("return document.visibilityState == 'visible'"), 10)


def beats_a_second():
    before, started = js('return Module._zorblat_beats()'), time.monotonic()
    time.sleep(2)
    return (js('return Module._zorblat_beats()') - before) / (time.monotonic() - started)


try:
    start_page()
    if driver.title != 'zorblat' or not ticked('Normal') or not ticked('Pause when left'):
        fail('a new player\'s page: titled %r, Normal %s, Pause when left %s'
             % (driver.title, ticked('Normal'), ticked('Pause when left')))

    # Leaving before the first game: Pause is disabled, nothing is clicked.
    leave_and_come_back()
    if pauses() != 0:
        fail('leaving before a game clicked Pause')

    click('3')
    wait_for('a game of three', lambda: ticked('3'))
    # The page's own panels, opened and clicked in, are no leaving.
    for panel in ('This game.', 'About.'):
        click(panel)
        wait_for(panel + ' to open', lambda: js("return [...document.querySelectorAll('.panel')].some(p => !p.hidden)"))
        shown = js("return [...document.querySelectorAll('.panel')].filter(p => !p.hidden).pop()")
        ActionChains(driver).move_to_element(shown).click().perform()
        time.sleep(0.3)
    if ticked('Pause') or pauses() != 0:
        fail('the page\'s own panels paused the game: %s' % recording().split('\n')[-5:])

    # Another tab taken: the game pauses once, as Pause's click, and coming back resumes nothing.
    leave_and_come_back()
    wait_for('the game to pause on leaving', lambda: ticked('Pause'), 5)
    leave_and_come_back()
    if pauses() != 1 or not ticked('Pause'):
        fail('leaving a paused game: %d pauses, Pause %s' % (pauses(), ticked('Pause')))
    ActionChains(driver).key_down(Keys.CONTROL).send_keys('p').key_up(Keys.CONTROL).perform()
    wait_for('the player to resume', lambda: not ticked('Pause'), 5)

    # Chosen, then the page loaded again: kept.
    if beats_a_second() < 56:
        fail('the heartbeat at Normal is under 56 a second')
    click('Slowest')
    click('Pause when left')
    wait_for('the choices to be ticked', lambda: ticked('Slowest') and not ticked('Pause when left'), 5)
    if driver.title != 'zorblat (slowest)':
        fail('at the slowest pace the page is titled %r' % driver.title)
    start_page()
    for caption, on in (('Normal', False), ('Slower', False), ('Slowest', True), ('Pause when left', False)):
        if ticked(caption) != on:
            fail('after a reload %s is %s' % (caption, 'ticked' if ticked(caption) else 'not ticked'))
    if driver.title != 'zorblat (slowest)':
        fail('after a reload the page is titled %r' % driver.title)
    if js('return Module.zorblat.beatMs') != 1000 / 32:
        fail('after a reload the heartbeat\'s period is %r ms, not 1/32 s' % js('return Module.zorblat.beatMs'))
    rate = beats_a_second()
    print('after a reload at the slowest pace: %.1f beats a second' % rate)
    if not 28 <= rate <= 34:
        fail('after a reload at the slowest pace the heartbeat is %.1f a second, not 32' % rate)

    # Pause when left off: leaving a game under way pauses nothing.
    click('2')
    wait_for('a game of two', lambda: ticked('2'))
    leave_and_come_back()
    time.sleep(0.3)
    if ticked('Pause') or pauses() != 0:
        fail('with Pause when left off, leaving paused the game')

    errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
    if errors:
        fail('console errors: %r' % errors)
    print('PASS')
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
