#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zorblat-replay against malformed scripts: each stops with status 2, names
# the line (comments and blank lines counted), and keeps the traces before it.
set -u
replay=${1:?usage: $0 path/to/zorblat-replay}
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect SCRIPT STATUS TRACE_LINES STDERR_PATTERN (empty: nothing on stderr)
expect() {
    local script=$1 status=$2 lines=$3 pattern=$4
    local out err got
    out=$(mktemp)
    err=$(mktemp)
    printf '%b' "$script" | "$replay" >"$out" 2>"$err"
    got=$?
    local stderr_ok=yes
    if [ -z "$pattern" ]; then
        [ -s "$err" ] && stderr_ok=""
    else
        grep -q -E -- "$pattern" "$err" || stderr_ok=""
    fi
    if [ "$got" -ne "$status" ] || [ "$(wc -l <"$out")" -ne "$lines" ] || [ -z "$stderr_ok" ]; then
        echo "FAIL: $(printf '%q' "$script"): status $got, $(wc -l <"$out") trace lines, stderr: $(cat "$err")"
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

expect 'tick \n' 2 1 '^error: line 1: '
expect ' tick\n' 2 1 '^error: line 1: '
expect 'key  39\n' 2 1 '^error: line 1: '
expect 'tick\nkey 32768\n' 2 2 '^error: line 2: '
expect 'key -1\n' 2 1 '^error: line 1: '
expect 'key 3x\n' 2 1 '^error: line 1: '
expect 'key\n' 2 1 '^error: line 1: '
expect 'key 1 2\n' 2 1 '^error: line 1: '
expect 'timer 0\n' 2 1 '^error: line 1: '
expect 'timer 7\n' 2 1 '^error: line 1: '
expect 'tick tock\n' 2 1 '^error: line 1: '
expect 'random\n' 2 1 '^error: line 1: '
expect 'random 1.0\n' 2 1 '^error: line 1: '
expect 'random 1\n' 2 1 '^error: line 1: '
expect 'random 0.99999999\n' 2 1 '^error: line 1: '   # the nearest float is 1
expect 'random -0.5\n' 2 1 '^error: line 1: '
expect 'random +0.5\n' 2 1 '^error: line 1: '
expect 'random 1e-3\n' 2 1 '^error: line 1: '
expect 'random 0.5 x\n' 2 1 '^error: line 1: '
expect 'random 0.\n' 2 1 '^error: line 1: '
expect 'random .\n' 2 1 '^error: line 1: '
expect 'click start\n' 2 1 '^error: line 1: '
expect 'click\n' 2 1 '^error: line 1: '
expect 'answer maybe\n' 2 1 '^error: line 1: '
expect 'jump\n' 2 1 '^error: line 1: '
expect 'TICK\n' 2 1 '^error: line 1: '
expect '# a comment\n\n   \ntick\nbogus\n' 2 2 '^error: line 5: '
expect 'tick\r\n#x\r\nbad\r\n' 2 2 '^error: line 3: '
# A draw from an empty queue: the decision timer's first tick in a game.
expect 'click one\ntick\n' 2 2 '^error: random source exhausted$'
expect 'random 0.9\nclick one\ntick\n' 2 3 '^error: random source exhausted$'
# A message quotes at most 80 bytes of the line, control bytes escaped.
long_verb=$(printf 'x%.0s' $(seq 300))
expect "$long_verb\n" 2 1 "^error: line 1: unknown event: x{80}\.\.\.$"
expect '\x1b[2Jbad\n' 2 1 '^error: line 1: unknown event: \\x1b\[2Jbad$'
# C1 controls too (U+009B is a terminal's CSI), and bytes of broken UTF-8.
expect '\xc2\x9b2Jbad\n' 2 1 '^error: line 1: unknown event: \\xc2\\x9b2Jbad$'
expect 'random 0.5 \x9b1\n' 2 1 '^error: line 1: not a plain decimal below 1: \\x9b1$'
# The longest line is 4096 bytes, as --play takes; a longer one is refused unread.
expect "#$(printf 'x%.0s' $(seq 4095))\ntick\n" 0 2 ''
expect "#$(printf 'x%.0s' $(seq 4096))\ntick\n" 2 1 '^error: line 1: longer than any event'
# A script cut short in its last line: the events before it run, that one not.
expect 'tick\nkey 3' 0 2 '^zorblat-replay: line 2: cut short'
# These are fine: whole numbers with any count of leading zeros among them.
expect 'timer 01\nkey 0000040\nkey 000000000000032767\nkey 00\n' 0 5 ''
expect 'key 0000000032768\n' 2 1 '^error: line 1: '
# These are fine.
expect 'random 0.5 .25 0 0.999999\ntick\r\n' 0 3 ''
expect 'key 0\nkey 32767\ntimer 1\ntimer 6\nanswer no\nanswer yes\n' 0 7 ''
# The program's end prints its event's line and stops reading.
expect 'click exit\ntick\n' 0 2 ''
expect 'key 27\nbogus\n' 0 2 ''

# The soak's words: refused with status 2, never wrapped or run for ever.
for words in "--soak 1 --hours inf" "--soak 1 --hours nan" "--soak 1 --hours 0" "--soak 1 --hours -1" \
             "--soak -1 --hours 1" "--soak 18446744073709551616 --hours 1" "--soak 1x --hours 1"; do
    # shellcheck disable=SC2086
    timeout 10 "$replay" $words >/dev/null 2>&1
    got=$?
    [ "$got" -eq 2 ] || { echo "FAIL: $words: status $got"; failures=$((failures + 1)); }
done
timeout 60 "$replay" --soak 18446744073709551615 --hours 0.001 >/dev/null 2>&1 ||
    { echo "FAIL: the largest seed was refused"; failures=$((failures + 1)); }
# A write that fails is an error, not a success.
for target in "--script /dev/full" "> /dev/full" ">&-"; do
    eval "timeout 60 \"\$replay\" --soak 1 --hours 0.001 $target" >/dev/null 2>"$work/err"
    got=$?
    { [ "$got" -eq 1 ] && grep -q 'cannot write' "$work/err"; } ||
        { echo "FAIL: soak $target: status $got, $(cat "$work/err")"; failures=$((failures + 1)); }
done
# Input that cannot be read is a failure, never a success; endless input is
# refused at its first line, within memory of a line's size (the sanitizers
# reserve more address space than that limit).
memory_limit="ulimit -v 200000"
ldd "$replay" | grep -q libasan && memory_limit=":"
for input in /tmp /dev/zero "$work/sparse"; do
    [ "$input" = "$work/sparse" ] && truncate -s 2G "$work/sparse"
    ($memory_limit; timeout 20 "$replay" <"$input" >/dev/null 2>"$work/err")
    got=$?
    case "$input" in
        /tmp) want=1 said='cannot read the script: Is a directory' ;;
        *) want=2 said='^error: line 1: longer than any event' ;;
    esac
    { [ "$got" -eq "$want" ] && grep -q -- "$said" "$work/err"; } ||
        { echo "FAIL: input $input: status $got, $(cat "$work/err")"; failures=$((failures + 1)); }
done
rm -f "$work/sparse"
printf 'tick\n' | "$replay" >/dev/full 2>/dev/null
got=$?
[ "$got" -eq 1 ] || { echo "FAIL: a trace to a full disk: status $got"; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "replay errors: all passed"
