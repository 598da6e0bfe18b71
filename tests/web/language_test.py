# SPDX-License-Identifier: GPL-3.0-or-later
# The page in the player's language: chromium asking for French shows the
# menus, the box and the Keys panel in French, each access key the one its
# translation marks (Alt+J opens Jeu), and records the game as the English
# page would: the recording names no French word and replays headless to the
# labels the page shows. In every language the page has, no menu, panel or
# Keys row is cut (its scrollWidth within its clientWidth).
#   language_test.py PAGE_DIR ZORBLAT_REPLAY

import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

page_dir, replay = sys.argv[1:3]
languages = sorted(f[len('zorblat_'):-len('.json')] for f in os.listdir(page_dir)
                   if f.startswith('zorblat_') and f.endswith('.json'))


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


def wait_for(driver, what, condition, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail('waited %g s for %s' % (seconds, what))


def open_page(work, address, language):
    driver = browser.chromium(os.path.join(work, language), language=language)
    driver.get(address)
    wait_for(driver, 'the game to start in ' + language,
             lambda: driver.execute_script('return !!(window.Module && Module.firstFrameMs)'))
    return driver


def top_menus(driver):
    """Each menu of the bar: its words as shown and its access key."""
    return driver.execute_script("""return [...document.querySelectorAll('#menubar .menu-title')].map(e => {
        const u = e.querySelector('u'); return [e.textContent, u ? u.textContent : null]; })""")


# Every menu opened, every panel shown and the Keys panel open, the elements cut short.
OVERFLOWS = """
const page = Module.zorblat, cut = [];
let looked = 0;
function look(root, only) {
  for (const e of only ? root.querySelectorAll(only) : [root, ...root.querySelectorAll('*')]) {
    if (!e.clientWidth) continue;  // not shown, or inline
    ++looked;
    if (e.scrollWidth > e.clientWidth) cut.push((e.className || e.tagName) + ': ' + e.textContent.slice(0, 40));
  }
}
// The bar within the window, its menus closed; then every menu open at once,
// each item within its menu (a submenu stands outside its parent's box by design).
const bar = document.getElementById('menubar');
if (bar.scrollWidth > bar.clientWidth) cut.push('the menu bar: ' + bar.scrollWidth + ' > ' + bar.clientWidth);
const menus = page.items.filter(item => item && item.opensMenu).map(item => item.menu);
menus.forEach(menu => { menu.hidden = false; });
look(bar, '.menu-title, .menu-item, .menu-item > span');
menus.forEach(menu => { menu.hidden = true; });
for (const id in page.panels) {
  const panel = page.panels[id].el;
  const was = panel.hidden;
  panel.hidden = false;
  look(panel);
  panel.hidden = was;
}
// Nothing measured would be nothing found cut.
if (looked < 20) cut.push('only ' + looked + ' elements measured');
return cut;
"""


def keys_panel_overflows(driver, keys_item):
    driver.execute_script('Module._zorblat_menu_click(arguments[0])', keys_item)
    wait_for(driver, 'the Keys panel', lambda: driver.execute_script(
        "const d = document.getElementById('keys'); return d && d.open"))
    cut = driver.execute_script("""const cut = [], d = document.getElementById('keys');
        for (const e of d.querySelectorAll('*'))
          if (e.clientWidth > 0 && e.scrollWidth > e.clientWidth) cut.push((e.className || e.tagName) + ': ' + e.textContent.slice(0, 40));
        return [cut, (document.getElementById('keys-title') || d).textContent]""")
    ActionChains(driver).send_keys(Keys.ESCAPE).perform()
    return cut


work = tempfile.mkdtemp()
server, address = browser.serve(page_dir)
try:
    if 'fr' not in languages:
        fail('the page has no French catalogue beside it: %r' % languages)
    english = open_page(work, address, 'en-US')
    english_menus = top_menus(english)
    if [m[0] for m in english_menus] != ['Game', 'Settings', 'Help']:
        fail('the English page shows menus %r' % english_menus)
    keys_item = english.execute_script(
        "return Module.zorblat.items.findIndex(i => i && i.el.textContent.includes('Keys…'))")
    english_cut = english.execute_script(OVERFLOWS)
    english.quit()
    if english_cut:
        fail('in English these are cut: %r' % english_cut)

    french = open_page(work, address, 'fr-FR')
    if french.execute_script('return document.documentElement.lang') != 'fr':
        fail('the French page says it is in %r' % french.execute_script('return document.documentElement.lang'))
    menus = top_menus(french)
    if menus[0] != ['Jeu', 'J']:
        fail('the French page\'s first menu is %r, not Jeu with its J marked' % menus[0])
    # The box's answers as set up before its first question; Help's lines in its panel.
    answers = french.execute_script("return ['box-yes', 'box-no'].map(id => document.getElementById(id).innerHTML)")
    if answers != ['<span>Oui</span>', '<span><u>N</u>on</span>']:
        fail('the French box answers %r' % answers)
    panels = french.execute_script("return document.getElementById('panels').textContent")
    if 'Espace\u00a0: tirer.' not in panels or 'Space to fire.' in panels:
        fail('the French Help panel reads %r' % panels[:200])
    # A game started by the French access keys: Alt+J, then Nouveau's submenu and its first item by arrows.
    ActionChains(french).key_down(Keys.ALT).send_keys('j').key_up(Keys.ALT).perform()
    wait_for(french, 'Jeu to open', lambda: french.execute_script('return Module.zorblat.open.length') == 1)
    ActionChains(french).send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ARROW_DOWN,
                                   Keys.ENTER).perform()
    labels = "return [...document.querySelectorAll('#arena-labels .label')].filter(e => e.dataset.role != 'heading')" \
             ".map(e => (e.firstElementChild || e).textContent)"
    wait_for(french, 'a game of 3 hit points', lambda: french.execute_script(labels)[4] == 'HitPoint:  3')
    ActionChains(french).send_keys(Keys.ARROW_UP, Keys.ARROW_UP, ' ', Keys.ARROW_LEFT, Keys.ARROW_LEFT, ' ').perform()
    time.sleep(1)
    # Paused by its shortcut, so that the labels hold still while they are read against the recording.
    ActionChains(french).key_down(Keys.CONTROL).send_keys('p').key_up(Keys.CONTROL).perform()
    time.sleep(0.3)
    french.execute_script('Module.zorblat.keepRecording()')
    shown = french.execute_script(labels)
    recording = french.execute_script('return Module.zorblat.recordingText()')
    for word in ('Jeu', 'Nouveau', 'Oui', 'Voulez'):
        if word in recording:
            fail('the recording names the French %r' % word)
    played = os.path.join(work, 'fr.recording')
    with open(played, 'w') as out:
        out.write(recording)
    with open(played, 'rb') as script:
        trace = subprocess.run([replay], stdin=script, capture_output=True, check=True, timeout=60).stdout.decode()
    replayed = trace.strip().split('\n')[-1].split('"')[1::2]
    if replayed != shown:
        fail('the French game replays headless to %r, the page showed %r' % (replayed, shown))
    cut, title = keys_panel_overflows(french, keys_item)
    if 'Touches' not in title:
        fail('the French Keys panel begins %r' % title)
    french.quit()

    for language in languages:
        driver = open_page(work, address, language.replace('_', '-'))
        menus = top_menus(driver)
        if [m[0] for m in menus] == [m[0] for m in english_menus]:
            fail('asking for %s shows the English menus' % language)
        cut = driver.execute_script(OVERFLOWS) + keys_panel_overflows(driver, keys_item)[0]
        errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
        driver.quit()
        if cut:
            fail('in %s these are cut: %r' % (language, cut))
        if errors:
            fail('in %s the console says %r' % (language, errors))
        print('%s: menus %s' % (language, ' '.join(m[0] for m in menus)))
finally:
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
print('PASS')
