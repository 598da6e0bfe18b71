#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The script a soak prints replays to the very state the soak ended in.
set -u
replay=${1:?usage: $0 path/to/zorblat-replay}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$replay" --soak 424242 --hours 0.25 --script "$work/soak.script" || exit 1
"$replay" <"$work/soak.script" >"$work/trace" || { echo "FAIL: the soak's script does not replay"; exit 1; }
expected=$(tail -n 1 "$work/soak.script" | sed 's/^# state//')
actual=$(tail -n 1 "$work/trace" | sed 's/^[0-9]* [^|]*|/ |/')
if [ "$expected" != "$actual" ]; then
    echo "FAIL: the replay ended elsewhere"
    echo "soak:   ${expected:0:300}"
    echo "replay: ${actual:0:300}"
    exit 1
fi
echo "soak replay: the script replays to the soak's last state"
