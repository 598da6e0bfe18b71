#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds zorblat in Release and starts it.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/scripts/install-deps.sh" play
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DZORBLAT_TESTS=OFF
cmake --build "$top/build" --parallel "$(nproc)"
exec "$top/build/zorblat"
