#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game as a web page into build-web/page/ with Debian's Emscripten
# and serves it on this machine only: open the address it prints.
#   bash scripts/web.sh [PORT]      (default 8000; --build-only: build and stop)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
build=${ZORBLAT_WEB_BUILD:-$top/build-web}
sh "$top/scripts/install-deps.sh" web
# Emscripten's tools are JavaScript run by node, which finds their modules here.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
emcmake cmake -S "$top/platform/web" -B "$build" -DCMAKE_BUILD_TYPE=Release ${ZORBLAT_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "${ZORBLAT_WEB_JOBS:-$(nproc)}"
[ "$port" = --build-only ] && exit 0
echo "zorblat: the page is at http://127.0.0.1:$port/ (Ctrl+C stops serving it)"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$build/page" "$port"
