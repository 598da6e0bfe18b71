#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the built page's folder on this machine only and gives its address
# once it listens, never before: a port it cannot have is one line and a
# non-zero exit. Ctrl+C stops it.
#   serve_page.py FOLDER PORT
import functools
import http.server
import sys

folder, port = sys.argv[1], int(sys.argv[2])
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
try:
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
except OSError as error:
    print('zorblat: cannot serve the page on 127.0.0.1:%d: %s' % (port, error.strerror or error), file=sys.stderr)
    sys.exit(1)
print('zorblat: the page is at http://127.0.0.1:%d/ (Ctrl+C stops serving it)' % port, flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
finally:
    server.server_close()
