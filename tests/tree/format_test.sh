#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the tree matches .clang-format, as Debian's clang-format
# reads it (versions differ in what they make of one style file).
set -eu
top=${1:?usage: $0 source-folder}
cd "$top"
if [ -e .git ]; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find . -name '*.cpp' -o -name '*.h' | grep -v '^\./build')
fi
[ -n "$files" ] || { echo "FAIL: no C++ files found in $top" >&2; exit 1; }
# shellcheck disable=SC2086  # one word a file: the tree's names hold no blanks
clang-format --dry-run -Werror $files
echo "format: $(echo "$files" | wc -l) files match .clang-format"
