#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game as a web page into build-web/page/ with Debian's Emscripten
# and serves it on this machine only: open the address it prints.
#   bash scripts/web.sh [PORT]      (1 to 65535, default 8000; --build-only: build and stop)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
refuse() {
    echo "zorblat: $1 (bash scripts/web.sh [PORT | --build-only], PORT a number from 1 to 65535)" >&2
    exit 2
}
[ $# -le 1 ] || refuse "one argument at most"
port=8000
[ $# -eq 0 ] || port=$1
# A port is checked before the build: a decimal number in range, leading zeros aside.
if [ "$port" != --build-only ]; then
    case $port in
        '' | *[!0-9]*) refuse "no such port: '$port'" ;;
    esac
    digits=${port#"${port%%[!0]*}"}
    if [ -z "$digits" ] || [ ${#digits} -gt 5 ] || [ "$digits" -gt 65535 ]; then
        refuse "no such port: $port"
    fi
    port=$digits
fi
build=${ZORBLAT_WEB_BUILD:-$top/build-web}
sh "$top/scripts/install-deps.sh" web
# Emscripten's tools are JavaScript run by node, which finds their modules here.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
emcmake cmake -S "$top/platform/web" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel ${ZORBLAT_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "${ZORBLAT_WEB_JOBS:-$(nproc)}"
[ "$port" = --build-only ] && exit 0
exec /usr/bin/python3 "$top/scripts/serve_page.py" "$build/page" "$port"
