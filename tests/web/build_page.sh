#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page with Emscripten into BUILD_DIR, as scripts/web.sh does,
# warnings as errors: the page the other tests of tests/web/ load.
#   build_page.sh BUILD_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
start=$(date +%s)
ZORBLAT_WEB_BUILD=$1 ZORBLAT_WEB_JOBS=4 ZORBLAT_WEB_CMAKE_ARGS=-DZORBLAT_WERROR=ON \
    sh "$here/../../scripts/web.sh" --build-only
echo "web build: $(($(date +%s) - start)) s"
