#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds zorblat with its benchmarks in Release, runs the handler benchmarks on
# the fake platform, then measures the whole program against its floor under Xvfb.
#
#   bash bench/run.sh [seconds of play, default 20]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
sh "$top/scripts/install-deps.sh" bench
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORBLAT_TESTS=OFF -DZORBLAT_BENCH=ON
cmake --build "$build" --parallel "$(nproc)" --target zorblat zorblat-floor zorblat-bench
echo "== handlers on the fake platform (budget: a bullet tick with four bullets under 2 us, allocating nothing)"
"$build/zorblat-bench"
echo "== the whole program against its floor"
bash "$top/bench/measure.sh" "$build/zorblat" "$build/zorblat-floor" "${1:-20}"
