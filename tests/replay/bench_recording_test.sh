#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The measure's recording (bench/busy_play.script) still plays: it reads to
# its end without an error, its last event is the Escape that ends the game
# (where the measure's count of play closes), and it holds the 30 s of play
# the measure divides by.
set -u
replay=${1:?usage: $0 path/to/zorblat-replay path/to/busy_play.script}
recording=${2:?usage: $0 path/to/zorblat-replay path/to/busy_play.script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
"$replay" <"$recording" >"$work/trace" 2>"$work/err" || fail "the replay stopped: $(cat "$work/err")"
[ -s "$work/err" ] && fail "the replay said: $(cat "$work/err")"
last=$(grep -v '^#' "$recording" | grep -v '^$' | tail -n 1)
[ "$last" = "key 27" ] || fail "the recording ends with '$last', not the Escape that ends the game"
tail -n 1 "$work/trace" | grep -q 'key 27' || fail "the trace's last event is not the Escape"
beats=$(grep -c '^tick$' "$recording")
[ "$beats" -ge 1800 ] || fail "only $beats beats of play"
echo "the recording plays: $beats beats, ended by Escape"
