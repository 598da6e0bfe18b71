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
# With cores to spare, the sanitizers' build goes on meanwhile, below the
# tests' priority and on a third of the cores: most of the Release run is
# end-to-end tests waiting on their windows, and it lasts as long as its
# longest test. A build on every core, or any build beside the tests on a
# small machine (two cores), starved the window manager's and the game's first
# seconds; there it waits for the tests.
cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBLAT_TESTS=ON -DZORBLAT_SANITIZE=ON \
    -DZORBLAT_WERROR=ON >/dev/null
sanitize_log=$(mktemp)
trap 'rm -f "$sanitize_log"' EXIT
sanitize_build=""
if [ "$jobs" -ge 8 ]; then
    nice -n 10 cmake --build "$top/build-sanitize" --parallel "$((jobs / 3 + 1))" >"$sanitize_log" 2>&1 &
    sanitize_build=$!
fi
if ! ctest --test-dir "$top/build-test" --output-on-failure --parallel "$jobs"; then
    [ -n "$sanitize_build" ] && kill "$sanitize_build" 2>/dev/null
    exit 1
fi

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
if [ -n "$sanitize_build" ]; then
    wait "$sanitize_build"
else
    cmake --build "$top/build-sanitize" --parallel "$jobs" >"$sanitize_log" 2>&1
fi || sanitize_failed=1
if [ -n "${sanitize_failed:-}" ]; then
    cat "$sanitize_log"
    echo "the sanitizers' build failed" >&2
    exit 1
fi
tail -n 1 "$sanitize_log"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$top/build-sanitize" --output-on-failure --parallel "$jobs"
"$top/build-sanitize/zorblat-replay" --soak fresh --hours 1
