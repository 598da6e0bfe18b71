#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page when its files fail it, in headless chromium: a module, script or
# start-up file that does not load is said on the page in place of the
# loading line (not only on the console), a missing picture is said beside a
# game that plays on, and Save recording saves nothing while there is no
# recording (the module still loading, or failed to load).
#
#   failure_test.py PAGE_DIR

import http.server
import os
import shutil
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import fail, wait_for  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

page_dir = sys.argv[1]
work = tempfile.mkdtemp()


# A copy of the page whose module is damaged: bytes that are no WebAssembly.
damaged = os.path.join(work, 'damaged')
shutil.copytree(page_dir, damaged)
with open(os.path.join(damaged, 'zorblat.wasm'), 'wb') as module:
    module.write(b'<!DOCTYPE html><title>404</title>' * 64)

# The page itself, but the module held back until the test lets it go: a page still loading.
release = threading.Event()


class StallingHandler(browser.QuietHandler):
    def do_GET(self):
        if self.path.endswith('.wasm'):
            release.wait(60)
        super().do_GET()


stalling = http.server.ThreadingHTTPServer(('127.0.0.1', 0), lambda *a: StallingHandler(*a, directory=page_dir))
stalling.daemon_threads = True
threading.Thread(target=stalling.serve_forever, daemon=True).start()
servers = [stalling]
server, address = browser.serve(page_dir)
servers.append(server)
damaged_server, damaged_address = browser.serve(damaged)
servers.append(damaged_server)

downloads = os.path.join(work, 'downloads')
os.makedirs(downloads)
driver = browser.chromium(work)
try:
    driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})

    def js(script, *args):
        return driver.execute_script(script, *args)

    def shown(element_id):
        return js("const e = document.getElementById(arguments[0]); return e && !e.hidden ? e.textContent : ''",
                  element_id)

    def save_saves_nothing(when):
        if js("return document.getElementById('save').disabled") is not True:
            fail('Save recording is not disabled %s' % when)
        ActionChains(driver).click(driver.find_element(By.ID, 'save')).perform()
        time.sleep(1.5)
        if os.listdir(downloads):
            fail('Save recording %s downloaded %r' % (when, os.listdir(downloads)))

    # --- each file the page cannot do without, kept from it: the page says which, and why it cannot start
    cases = [
        ('the module missing', address, ['*zorblat.wasm'], 'zorblat.wasm'),
        ('the module damaged', damaged_address, [], 'zorblat.wasm'),
        ("the module's script missing", address, ['*zorblat.js'], 'zorblat.js'),
        ("the page's start-up missing", address, ['*page.js'], 'page.js'),
    ]
    for what, url, blocked, named in cases:
        driver.execute_cdp_cmd('Network.setBlockedURLs', {'urls': blocked})
        driver.get(url)
        words = wait_for('the page to say it cannot start, with ' + what,
                         lambda: shown('failed') or ('page.js' in shown('loading') and shown('loading')), 10)
        print('%s: %r' % (what, words))
        if named not in words or 'cannot start' not in words:
            fail('with %s the page says %r' % (what, words))
        if 'Loading' in shown('loading'):
            fail('with %s the page still says it is loading' % what)
        if js("return document.getElementById('game').hidden") is not True:
            fail('with %s the page shows an empty game window' % what)
        save_saves_nothing('with ' + what)

    # --- a picture missing: said on the page, and the game plays on
    driver.execute_cdp_cmd('Network.setBlockedURLs', {'urls': ['*enm_back_01.gif']})
    driver.get(address)
    wait_for('the game to start without a picture', lambda: js('return !!(window.Module && Module.firstFrameMs)'))
    words = shown('missing')
    print('a picture missing: %r' % words)
    if 'enm_back_01.gif' not in words or shown('failed'):
        fail('with a picture missing the page says %r, and %r' % (words, shown('failed')))
    if js("return document.getElementById('save').disabled") is not False:
        fail('Save recording is disabled in a game that started')
    beats = js('return Module._zorblat_beats()')
    wait_for('the game to beat on', lambda: js('return Module._zorblat_beats()') > beats + 16, 5)
    driver.execute_cdp_cmd('Network.setBlockedURLs', {'urls': []})

    # --- still loading: nothing to save; once the module is there, the recording is saved
    driver.get(stalling_address := 'http://127.0.0.1:%d/' % stalling.server_address[1])
    wait_for('the page to be loading', lambda: 'Loading' in shown('loading'), 10)
    save_saves_nothing('while the game is loading')
    release.set()
    wait_for('the held-back game to start', lambda: js('return !!(window.Module && Module.firstFrameMs)'))
    if shown('loading') or shown('failed') or shown('missing'):
        fail('a game that started says %r' % [shown('loading'), shown('failed'), shown('missing')])
    saved = browser.downloaded(downloads,
                               lambda: ActionChains(driver).click(driver.find_element(By.ID, 'save')).perform())
    with open(os.path.join(downloads, saved[0]), 'rb') as recording:
        head = recording.read(64)
    if saved != ['zorblat.recording'] or head.lstrip().startswith(b'<'):
        fail('Save recording saved %r, beginning %r' % (saved, head))
    print('PASS')
finally:
    driver.quit()
    release.set()
    for s in servers:
        s.shutdown()
    shutil.rmtree(work, ignore_errors=True)
