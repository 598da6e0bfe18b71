#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the web page built in BUILD_DIR (build_page.sh) in headless chromium
# (page_test.py), on a port and in a temporary folder of its own.
#   page_test.sh BUILD_DIR ZORBLAT_REPLAY [SCREENSHOT]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$1
replay=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/page_test.py" "$build/page" "$replay" "$work" ${3:+"$3"}
