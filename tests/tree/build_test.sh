#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A plain configure on a machine without GoogleTest builds the game without
# its tests; asked for all the same, the tests stop the configure, naming
# what they miss.
set -eu
top=${1:?usage: $0 source-folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
cmake -S "$top" -B "$work/plain" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/plain.log" 2>&1 ||
    { cat "$work/plain.log" >&2; fail "a configure without GoogleTest failed"; }
grep -q '^ZORBLAT_TESTS:BOOL=OFF$' "$work/plain/CMakeCache.txt" || fail "without GoogleTest the tests are still on"
if cmake -S "$top" -B "$work/asked" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DZORBLAT_TESTS=ON >"$work/asked.log" 2>&1; then
    fail "the tests were asked for without GoogleTest, and the configure went on"
fi
grep -q GTest "$work/asked.log" || { cat "$work/asked.log" >&2; fail "the failed configure does not name GoogleTest"; }
echo "build: a configure without GoogleTest leaves the tests out"
