# SPDX-License-Identifier: GPL-3.0-or-later
# What the page's browser tests share: a folder served on a free port of this
# machine only, and headless chromium in a profile of its own.

import functools
import http.server
import os
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def fail(message):
    """Ends the test with its one line of why."""
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=20):
    """condition's first true value within seconds, or the test fails naming what."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail('waited %g s for %s' % (seconds, what))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(directory):
    """Serves directory on 127.0.0.1 at a free port: (server, its address)."""
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=directory))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, 'http://127.0.0.1:%d/' % server.server_address[1]


def chromium(work, window_size='900,700', language=None):
    """Headless chromium with a fresh profile under work, its console kept;
    asking for language (a tag as navigator.languages gives it) where one is given."""
    options = webdriver.ChromeOptions()
    if language:
        # --lang alone leaves navigator.languages English in headless chromium; the profile's list is what it reads.
        options.add_argument('--lang=' + language)
        options.add_experimental_option('prefs', {'intl.accept_languages': language})
    for argument in ('--headless=new', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--user-data-dir=' + os.path.join(work, 'profile'), '--window-size=' + window_size):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.binary_location = '/usr/bin/chromium'
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver', log_output=os.path.join(work, 'driver.log')),
                            options=options)


def downloaded(downloads, click, seconds=20):
    """The names of the files a click's download left in downloads, once whole.

    Chromium writes a download to NAME.crdownload and renames it once
    whole: a file is taken only when no .crdownload is left and it has bytes."""
    before = set(os.listdir(downloads))
    click()

    def whole():
        names = os.listdir(downloads)
        if any(name.endswith('.crdownload') for name in names):
            return None
        made = [name for name in names if name not in before]
        if not made or not all(os.path.getsize(os.path.join(downloads, name)) for name in made):
            return None
        return made
    return wait_for('the saved recording', whole, seconds)
