#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds zorblat and its tests, and runs every test:
# once in Release, and once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer, ending with a soak on a fresh seed that it prints.
# Exits non-zero when anything fails.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
sh "$top/scripts/install-deps.sh" test

echo "== Release build and tests"
cmake -S "$top" -B "$top/build-test" -DCMAKE_BUILD_TYPE=Release -DZORBLAT_TESTS=ON -DZORBLAT_WERROR=ON
cmake --build "$top/build-test" --parallel "$jobs"
ctest --test-dir "$top/build-test" --output-on-failure --parallel "$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBLAT_TESTS=ON -DZORBLAT_SANITIZE=ON -DZORBLAT_WERROR=ON
cmake --build "$top/build-sanitize" --parallel "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$top/build-sanitize" --output-on-failure --parallel "$jobs"
"$top/build-sanitize/zorblat-replay" --soak fresh --hours 1
