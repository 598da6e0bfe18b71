#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What the page keeps over a long game: its JavaScript heap after garbage
# collection, the recording in its in-memory file, the module's memory and
# the DOM, sampled over simulated play. Not a test: a measure, printed.
#
#   heap_growth.py PAGE_DIR [MINUTES] [SAMPLE_MINUTES] [real|LIMIT]
#
# With LIMIT, megabytes an hour, it is a test: it fails when the heap after
# collection grows faster than that from the first sample on (the first
# stretch of play is the compiler's and the caches' warm-up).
#
# Play is simulated in the page itself, faster than real time: heartbeats
# and paints called one after the other, an arrow or Space every eighth
# beat, the end-of-game box answered Yes. Beats are counted, not timed, so
# a simulated minute is 3840 of them, as it is in play. With "real" the
# page plays on its own timers, in real time, its keys (Enter now and then,
# to answer the box) sent as the browser's own through DevTools, and nothing
# of the page's read between samples: a driver's script run into the page
# leaves objects in its heap of its own.

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

page_dir = sys.argv[1]
minutes = float(sys.argv[2]) if len(sys.argv) > 2 else 60
every = float(sys.argv[3]) if len(sys.argv) > 3 else 10
real = len(sys.argv) > 4 and sys.argv[4] == 'real'
limit = float(sys.argv[4]) if len(sys.argv) > 4 and not real else None
work = tempfile.mkdtemp()

PLAY = """
const page = Module.zorblat, keys = [37, 38, 39, 40, 32];
let seed = arguments[1], boxes = 0;
for (let i = 0; i < arguments[0]; i++) {
  if (page.box) { page.answer(6); boxes++; continue; }
  seed = (seed * 1103515245 + 12345) & 0x7fffffff;
  if (i % 8 === 0) { const k = keys[seed % 5]; page.call(() => Module._zorblat_key(k, 0)); }
  page.call(() => Module._zorblat_heartbeat());
  Module._zorblat_paint();
}
return [seed, boxes];
"""

SAMPLE = """
return [FS.analyzePath('/zorblat.recording').exists ? FS.stat('/zorblat.recording').size : -1,
        Module.HEAPU8.length, document.getElementsByTagName('*').length, Module._zorblat_beats()];
"""

server, address = browser.serve(page_dir)
driver = browser.chromium(work)
driver.set_script_timeout(600)
try:
    driver.get(address)
    while not driver.execute_script('return !!(window.Module && Module.firstFrameMs)'):
        time.sleep(0.05)
    # A game of three hit points, from the menu: Game, New, Hitpoint, 3.
    driver.execute_script('Module._zorblat_menu_click(arguments[0])',
                          driver.execute_script("""return Module.zorblat.items.filter(i => i.parent >= 0 &&
                              i.el.textContent.startsWith('3'))[0].id"""))

    def sample():
        for _ in range(3):
            driver.execute_cdp_cmd('HeapProfiler.collectGarbage', {})
        usage = driver.execute_cdp_cmd('Runtime.getHeapUsage', {})
        metrics = {m['name']: m['value'] for m in driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']}
        recording, memory, elements, beats = driver.execute_script(SAMPLE)
        return usage['usedSize'], metrics['JSHeapUsedSize'], metrics.get('Nodes', 0), recording, memory, elements, \
            beats, usage.get('backingStorageSize', 0)

    driver.execute_cdp_cmd('Performance.enable', {})
    driver.execute_cdp_cmd('HeapProfiler.enable', {})
    seed, boxes = 12345, 0
    first = sample()
    print('minutes  heap-used  JSHeapUsed  nodes  recording  backing  module  elements  beats  boxes')

    def show(minute, s):
        print('%7.1f  %9d  %10d  %5d  %9d  %7d  %6d  %8d  %5d  %5d'
              % (minute, s[0], s[1], s[2], s[3], s[7], s[4], s[5], s[6], boxes))
    show(0, first)
    started = time.monotonic()
    done = 0.0
    keys = [('ArrowLeft', 37), ('ArrowUp', 38), ('ArrowRight', 39), ('ArrowDown', 40), (' ', 32), ('Enter', 13)]
    while done < minutes:
        chunk = min(every, minutes - done)
        if real:
            until = time.monotonic() + chunk * 60
            while time.monotonic() < until:
                seed = (seed * 1103515245 + 12345) & 0x7fffffff
                key, code = keys[seed % len(keys)]
                for kind in ('keyDown', 'keyUp'):
                    driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                        'type': kind, 'key': key, 'code': 'Space' if key == ' ' else key,
                        'windowsVirtualKeyCode': code, 'text': key if key == ' ' and kind == 'keyDown' else ''})
                time.sleep(0.125)
        else:
            seed, box_count = driver.execute_script(PLAY, int(chunk * 3840), seed)
            boxes += box_count
        done += chunk
        now = sample()
        show(done, now)
        if done == chunk:
            warm, warm_at = now, done
    last = sample()
    hours = minutes / 60
    print('over %.2f hours of play (%.0f s): the heap after collection %+.2f MB an hour, the recording %+.2f MB '
          'an hour' % (hours, time.monotonic() - started, (last[0] - first[0]) / 1e6 / hours,
                       (last[3] - first[3]) / 1e6 / hours))
    if limit is not None:
        rate = (last[0] - warm[0]) / 1e6 / ((minutes - warm_at) / 60)
        print('after the first %g minutes: %+.3f MB an hour' % (warm_at, rate))
        if rate > limit:
            print('FAIL: the heap grows %.3f MB an hour of play, over %g' % (rate, limit), file=sys.stderr)
            sys.exit(1)
        print('PASS')
finally:
    driver.quit()
    server.shutdown()
