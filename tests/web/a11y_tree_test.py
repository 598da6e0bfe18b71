#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page as a screen reader gets it, read from chromium's accessibility
# tree (DevTools Accessibility.getFullAXTree) rather than from the DOM's
# attributes, so that what the browser makes of them is what is checked: the
# menu bar and its menus, the hit points as one choice of radio items with
# the chosen one checked, Pause as a check item that follows the game, names
# without the tick or the submenu's arrow the eye sees, the arena an
# application, and the end-of-game box an alert dialog named in words,
# "You won" or "You lose", its question its description.
#
#   a11y_tree_test.py PAGE_DIR SCENARIOS_DIR

import os
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

page_dir, scenarios = sys.argv[1], os.path.abspath(sys.argv[2])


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


work = tempfile.mkdtemp(prefix='zorblat-web-a11y-')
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


def value(node, field):
    return (node.get(field) or {}).get('value')


def state(node, name):
    for p in node.get('properties', []):
        if p['name'] == name:
            return p['value'].get('value')
    return None


def tree():
    """The nodes a screen reader is given: those the browser does not leave out."""
    nodes = driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    return [n for n in nodes if not n.get('ignored')]


def with_role(role):
    return [n for n in tree() if value(n, 'role') == role]


def named(role, name):
    found = [n for n in with_role(role) if value(n, 'name') == name]
    if len(found) != 1:
        fail('%d %s nodes named %r; the %s nodes are named %r'
             % (len(found), role, name, role, [value(n, 'name') for n in with_role(role)]))
    return found[0]


def load():
    wait_for('the game to start', lambda: js('return !!(window.Module && Module.firstFrameMs)'))


def watch(path):
    """The file chosen through the page's file input, as a player chooses one; the page reloads to watch it."""
    js('window.beforeWatching = true')
    chooser = driver.find_element(By.ID, 'watch-file')
    js('arguments[0].hidden = false', chooser)
    chooser.send_keys(path)
    wait_for('the page to reload', lambda: js('return !window.beforeWatching'))
    load()


HIT_POINTS = ['1', '2', '3']

try:
    driver.execute_cdp_cmd('Accessibility.enable', {})
    driver.get(address)
    load()

    named('menubar', 'Menu')
    named('application', 'The arena')

    # --- the Game menu open, then New and its Hitpoint menu: the items by
    # their roles, the chosen hit points checked, no mark in a name
    def no_marks():
        names = [value(n, 'name') or '' for n in tree()
                 if value(n, 'role') in ('menuitem', 'menuitemradio', 'menuitemcheckbox')]
        marked = [n for n in names if '\u2713' in n or '\u25b8' in n]
        if marked:
            fail('items are named with the marks the eye sees: %r' % marked)
        return names

    keys((Keys.ALT, 'g'))
    wait_for('the Game menu', lambda: with_role('menu'))
    no_marks()
    pause = named('menuitemcheckbox', 'Pause')
    if state(pause, 'checked') != 'false':
        fail('Pause is %r before any pause' % state(pause, 'checked'))
    keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
    wait_for('the Hitpoint menu', lambda: with_role('menuitemradio'))
    no_marks()
    # The items that open a menu say so, without the arrow in their names.
    openers = {value(n, 'name'): state(n, 'expanded') for n in with_role('menuitem') if state(n, 'hasPopup') == 'menu'}
    if openers != {'Game': True, 'New': True, 'Hitpoint': True, 'Settings': False, 'Help': False}:
        fail('the items that open a menu, and whether each is open: %r' % openers)
    if len(with_role('menu')) != 3:
        fail('%d menus are open, not Game, New and Hitpoint' % len(with_role('menu')))
    radios = {value(n, 'name'): state(n, 'checked') for n in with_role('menuitemradio')}
    if sorted(radios) != HIT_POINTS:
        fail('the hit points are not three radio items named 1, 2, 3: %r' % radios)
    keys(Keys.ESCAPE, Keys.ESCAPE, Keys.ESCAPE)
    time.sleep(0.2)

    # A choice of 2 hit points: that radio item alone checked.
    keys((Keys.ALT, 'g'), Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ENTER)
    wait_for('2 hit points', lambda: js("return [...document.querySelectorAll('#arena-labels .label')]"
                                        ".some(e => e.textContent.includes('HitPoint:  2'))"))
    keys((Keys.CONTROL, 'p'))  # Pause, by its shortcut
    time.sleep(0.2)
    keys((Keys.ALT, 'g'))
    wait_for('the Game menu again', lambda: with_role('menu'))
    if state(named('menuitemcheckbox', 'Pause'), 'checked') != 'true':
        fail('Pause is not checked while paused')
    keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
    wait_for('the Hitpoint menu again', lambda: len(with_role('menuitemradio')) == 3)
    checked = {value(n, 'name'): state(n, 'checked') for n in with_role('menuitemradio')}
    if checked != {'1': 'false', '2': 'true', '3': 'false'}:
        fail('after choosing 2 the radio items are %r' % checked)
    keys(Keys.ESCAPE, Keys.ESCAPE, Keys.ESCAPE)

    # --- the end-of-game box, won and lost, as the reviewed games end
    for name, title in (('won_game', 'You won'), ('lost_game', 'You lose')):
        watch(os.path.join(scenarios, name + '.script'))
        wait_for('the box of %s' % name, lambda: js("return document.getElementById('box').open"), 30)
        box = named('alertdialog', title)
        if value(box, 'description') != 'Do you want to play again?':
            fail('the box of %s is described as %r' % (name, value(box, 'description')))
        if state(box, 'modal') is not True:
            fail('the box of %s is not modal: %r' % (name, box.get('properties')))
        shown = js("return document.getElementById('box-title').textContent")
        if title.upper() not in shown.upper().replace('!', ''):
            fail('the box of %s shows %r' % (name, shown))
    print('accessibility tree: menubar, menus, radio and check items with their states, '
          'an application, the boxes "You won" and "You lose" with their question')
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
