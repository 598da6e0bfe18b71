#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds zorblat with its benchmarks in Release, runs the handler benchmarks on
# the fake platform, then measures the whole program against its floors under
# Xvfb: counted in instructions, then in wall-clock rounds.
#
#   bash bench/run.sh [seconds of play, default 20]
#
# JOBS=N builds with N jobs (default: one a core).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
sh "$top/scripts/install-deps.sh" bench
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORBLAT_TESTS=OFF -DZORBLAT_BENCH=ON
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target zorblat zorblat-floor zorblat-bench zorblat-menu-keys
echo "== handlers on the fake platform (budget: a bullet tick with four bullets under 2 us, allocating nothing)"
"$build/zorblat-bench"
echo "== the whole program against its floors, in instructions (budgets: a beat of play 1.3 x the one-picture floor, start-up 1.15 x the empty floor)"
bash "$top/bench/count.sh" "$build/zorblat" "$build/zorblat-floor"
echo "== the whole program against its floors, in wall-clock rounds (CPU and time to a window for information; budgets: memory 1.1 x the empty floor, heartbeat lateness median under 0.3 ms, p99 under 2 ms)"
bash "$top/bench/measure.sh" "$build/zorblat" "$build/zorblat-floor" "${1:-20}"
echo "== on Wayland (nested mutter) against X11, the same build playing the same recording (budgets: CPU and peak memory 1.2 x X11's; the control: X11 against itself)"
bash "$top/bench/wayland.sh" "$build/zorblat"
echo "== the web page against the floor page, main-thread tasks a beat in headless chromium (budget 1.5; the control: the floor page against itself)"
sh "$top/tests/web/build_page.sh" "$top/build-bench-web"
/usr/bin/python3 "$top/tests/web/beat_cost.py" "$top/build-bench-web/page" "$build/zorblat" "${1:-20}" 3
