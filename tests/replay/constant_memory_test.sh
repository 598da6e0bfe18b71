#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The replay tool runs in the same memory however long the game it plays: a
# soak of six simulated hours peaks where one of half an hour does, and so
# does the replay of a two-hour script against one of a quarter hour. (The
# headless platform once kept every picture load and point it was given,
# some 14 MB an hour.)
set -u
replay=${1:?usage: $0 path/to/zorblat-replay}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ldd "$replay" | grep -q libasan; then
    # AddressSanitizer keeps what is freed for a while: no measure there.
    echo "constant memory: not measured under AddressSanitizer"
    exit 0
fi

# peak_kb [< INPUT] COMMAND...: the command's peak resident memory, kB.
peak_kb() {
    python3 -c '
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}
# within NAME SHORT LONG: the long run's peak no more than 4 MB above the short one's.
within() {
    echo "$1: $2 kB, then $3 kB"
    [ "$3" -le $(($2 + 4096)) ] || { echo "FAIL: $1: memory grows with simulated time"; exit 1; }
}

short=$(peak_kb "$replay" --soak 7 --hours 0.5) || exit 1
long=$(peak_kb "$replay" --soak 7 --hours 6) || exit 1
within "a soak of 0.5 h, then 6 h" "$short" "$long"

"$replay" --soak 8 --hours 0.25 --script "$work/short.script" >/dev/null || exit 1
"$replay" --soak 8 --hours 2 --script "$work/long.script" >/dev/null || exit 1
short=$(peak_kb "$replay" <"$work/short.script") || exit 1
long=$(peak_kb "$replay" <"$work/long.script") || exit 1
within "a script of 0.25 h, then 2 h" "$short" "$long"
echo "constant memory: passed"
