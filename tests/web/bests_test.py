#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's bests in headless chromium: bests put into the page's IndexedDB
# as the game keeps them (its index and each best's recording) are listed by
# Settings > Bests... with their dates, the one whose recording is the won
# game shown proved, the one whose recording lost a tick shown not proved,
# as is one that runs dry of random values, all again after a reload; the
# game waits while the panel is open; Watch plays a row's recording; Clear...
# asks first, No keeps them, Yes empties the panel and the store, across a
# reload too. A win of the page's own is not played here: the page's random
# values cannot be chosen, so its bests are put into the store as it keeps them.
#
#   bests_test.py PAGE_DIR SCENARIOS_DIR

import os
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.keys import Keys  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

page_dir = sys.argv[1]
scenarios = os.path.abspath(sys.argv[2])


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=30, on_fail=lambda: ''):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail('waited %g s for %s %s' % (seconds, what, on_fail()))


# The won game as the page records it: the box of the win answered No, so
# that the recording ends at the win (717 beats, 1 hit point kept).
with open(os.path.join(scenarios, 'won_game.script')) as f:
    won = 'answer no\n' + f.read()
lines = won.split('\n')
cut = lines.index('tick', len(lines) // 2)
edited = '\n'.join(lines[:cut] + lines[cut + 1:])
if edited.count('\ntick') != won.count('\ntick') - 1:
    fail('the edited recording lost no tick')
# One that runs dry of random values halfway: its replay stops by the
# exception the headless seam throws, which the page must catch.
dry = '\n'.join(lines[:cut] + [line for line in lines[cut:] if not line.startswith('random')])
INDEX = ('1 fewest-beats 717 1 2026-11-02T10:00:00Z\n'
         '1 most-kept 717 1 2026-11-03T11:30:00Z\n'
         '2 fewest-beats 717 1 2026-11-04T09:15:00Z\n')

work = tempfile.mkdtemp(prefix='zorblat-web-bests-')
server, address = browser.serve(page_dir)
driver = browser.chromium(work)
driver.set_script_timeout(20)


def js(script, *args):
    return driver.execute_script(script, *args)


STORE = """const done = arguments[arguments.length - 1];
  const files = arguments[0];
  const opening = indexedDB.open('zorblat-bests', 1);
  opening.onupgradeneeded = () => opening.result.createObjectStore('files');
  opening.onerror = () => done('cannot open: ' + opening.error);
  opening.onsuccess = () => {
    const db = opening.result;
    const work = db.transaction('files', files ? 'readwrite' : 'readonly');
    const store = work.objectStore('files');
    const got = {};
    if (files) {
      store.clear();
      for (const name in files) store.put(files[name], name);
    } else {
      const walk = store.openCursor();
      walk.onsuccess = () => { const at = walk.result; if (at) { got[at.key] = at.value; at.continue(); } };
    }
    work.oncomplete = () => { db.close(); done(got); };
    work.onerror = () => { db.close(); done('failed: ' + work.error); };
  };"""


def store(files=None):
    got = driver.execute_async_script(STORE, files)
    if isinstance(got, str):
        fail('IndexedDB: ' + got)
    return got


def load():
    driver.get(address + 'index.html')
    wait_for('the game to start', lambda: js('return !!(window.Module && Module.firstFrameMs)'),
             on_fail=lambda: js('return window.lastError'))


ITEM = """const items = [...document.querySelectorAll('.menu-item')].filter(e =>
              [...e.childNodes].filter(n => !(n.classList && (n.classList.contains('mark') ||
                                                              n.classList.contains('shortcut'))))
                .map(n => n.textContent).join('') == arguments[0]);
          if (items.length != 1) throw new Error(items.length + ' items named ' + arguments[0]);
          items[0].click();"""


def open_bests():
    js("window.addEventListener('error', e => window.lastError = String(e.error && e.error.stack || e.message))")
    spent = js('const t = performance.now();' + ITEM + 'return performance.now() - t;', 'Bests\u2026')
    print('the panel opened, its bests proved, in %.0f ms' % spent)
    wait_for('the Bests panel', lambda: js("const d = document.getElementById('bests'); return d && d.open"),
             on_fail=lambda: js('return window.lastError'))


ROWS = """return [...document.querySelectorAll('#bests-rows tr')].slice(1)
            .map(tr => [...tr.querySelectorAll('td')].map(td => td.textContent));"""


def rows():
    return js(ROWS)


def check_listed(when):
    open_bests()
    shown = rows()
    if len(shown) != 3:
        fail('%s: %d rows, not 3: %r' % (when, len(shown), shown))
    dried = [r for r in shown if r[0] == '2']
    if len(dried) != 1 or dried[0][5] != 'not proved':
        fail('%s: the recording that runs dry is shown %r' % (when, dried))
    by_kind = {r[1]: r for r in shown if r[0] == '1'}
    fewest = by_kind.get('Fewest beats')
    kept = by_kind.get('Most hit points kept')
    if not fewest or not kept:
        fail('%s: the rows are not the two kinds: %r' % (when, shown))
    if fewest[:6] != ['1', 'Fewest beats', '717', '1', '2026-11-02T10:00:00Z', 'proved']:
        fail('%s: the won game\'s best is shown %r' % (when, fewest))
    if kept[4] != '2026-11-03T11:30:00Z' or kept[5] != 'not proved':
        fail('%s: the edited recording\'s best is shown %r, not as not proved' % (when, kept))
    # The game waits: no beat passes while the panel is open.
    before = js('return Module._zorblat_beats()')
    time.sleep(0.5)
    if js('return Module._zorblat_beats()') != before:
        fail('%s: beats passed while the Bests panel was open' % when)


try:
    load()
    store({'index': INDEX, '1-fewest-beats.script': won, '1-most-kept.script': edited, '2-fewest-beats.script': dry,
           '../escape': 'a name the game never makes'})
    load()
    check_listed('after a reload')
    if js("return FS.analyzePath('/escape').exists || FS.analyzePath('/bests/../escape').exists"):
        fail('a name from the store outside the game\'s made a file')
    # Escape closes it, as the browser's own cancel, and the game goes on.
    driver.find_element('id', 'bests-close').send_keys(Keys.ESCAPE)
    wait_for('the panel to close', lambda: js("return !document.getElementById('bests').open"))
    beats = js('return Module._zorblat_beats()')
    wait_for('the game to go on after the panel', lambda: js('return Module._zorblat_beats()') > beats + 10)
    load()
    check_listed('after a second reload')
    driver.find_element('id', 'bests-close').click()
    wait_for('the panel to close by its button', lambda: js("return !document.getElementById('bests').open"))
    open_bests()
    if store().get('1-most-kept.script') != edited:
        fail('opening the panel changed the stored recordings')

    # Watch plays the row's recording: the page reloads to watch it.
    js("""[...document.querySelectorAll('#bests-rows tr')].find(tr => tr.cells[1].textContent == 'Fewest beats')
            .querySelector('button').click()""")
    wait_for('the best to be watched', lambda: js("return document.body.classList.contains('watching') && "
                                                  "!!(window.Module && Module.firstFrameMs)"))
    if js('return Module.watchedName') != '1-fewest-beats.script':
        fail('Watch played %r' % js('return Module.watchedName'))
    load()
    open_bests()

    # Clear... asks first: No keeps every best.
    driver.find_element('id', 'bests-clear').click()
    if not js("return !document.getElementById('bests-ask').hidden"):
        fail('Clear... did not ask first')
    driver.find_element('id', 'bests-clear-no').click()
    if len(rows()) != 3 or 'index' not in store():
        fail('Clear... answered No removed bests')
    driver.find_element('id', 'bests-clear').click()
    driver.find_element('id', 'bests-clear-yes').click()
    if rows():
        fail('Clear... answered Yes left rows: %r' % rows())
    if not js("return !document.getElementById('bests-empty').hidden"):
        fail('the empty panel does not say so')
    wait_for('the store to be emptied', lambda: not {k for k in store() if k != '../escape'})
    load()
    open_bests()
    if rows():
        fail('cleared bests came back after a reload: %r' % rows())
    errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
    if errors:
        fail('the console: %r' % errors)
    print('bests: listed and proved, an edited one not proved, across reloads; Clear asks first and empties them')
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(work, ignore_errors=True)
