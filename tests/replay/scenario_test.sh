#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each scenario script in the folder must replay to its reviewed trace, line for line.
set -u
replay=${1:?usage: $0 path/to/zorblat-replay scenario-folder}
folder=${2:?usage: $0 path/to/zorblat-replay scenario-folder}
failures=0
for script in "$folder"/*.script; do
    expected=${script%.script}.trace
    if ! diff -u "$expected" <("$replay" <"$script") >/tmp/zorblat-scenario-$$.diff; then
        echo "FAIL: $(basename "$script") differs from its trace:"
        head -n 20 /tmp/zorblat-scenario-$$.diff | cut -c1-300
        failures=$((failures + 1))
    fi
done
rm -f /tmp/zorblat-scenario-$$.diff
[ "$failures" -eq 0 ] || exit 1
echo "scenarios: all replayed to their traces"
