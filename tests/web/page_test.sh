#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page with Emscripten into BUILD_DIR and plays it in headless
# chromium (page_test.py), on a port and in a temporary folder of its own.
#   page_test.sh BUILD_DIR ZORBLAT_REPLAY [SCREENSHOT]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$1
replay=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s)
ZORBLAT_WEB_BUILD=$build ZORBLAT_WEB_JOBS=4 ZORBLAT_WEB_CMAKE_ARGS=-DZORBLAT_WERROR=ON \
    sh "$here/../../scripts/web.sh" --build-only
echo "web build: $(($(date +%s) - start)) s"
/usr/bin/python3 "$here/page_test.py" "$build/page" "$replay" "$work" ${3:+"$3"}
