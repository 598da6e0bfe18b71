#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --record and --play against hostile files, options and ends: every refusal
# is one line and status 2 without blocking, and leaves no file behind; a
# recording holds whole events only, whatever stops it (a full file, a
# signal, the display gone), and replays to its last one; a play-back
# streams its file, runs a bounded number of events per heartbeat and ends
# at any moment by its ways out, box or not.
set -u
replay=${2:?usage: $0 path/to/zorblat path/to/zorblat-replay}
. "$(dirname "$0")/x_session.sh"
game_binary=$(realpath "$game_binary")
replay=$(realpath "$replay")
scenarios=$(cd "$(dirname "$0")/../scenarios" && pwd)
cd "$work_dir" || exit 1

# refused STATUS PATTERN ARGS...: within 10 s, one line saying PATTERN (and
# the usage line after it for a mistake in the options), nothing created.
refused() {
    local status=$1 pattern=$2
    shift 2
    local before
    before=$(ls -A "$work_dir" | sort)
    timeout 10 "$game_binary" "$@" >out 2>err </dev/null
    local got=$?
    [ "$got" -eq "$status" ] || fail "$*: status $got, expected $status: $(cat err)"
    grep -q -E -- "$pattern" err || fail "$*: said $(cat err)"
    local lines
    lines=$(grep -c -v '^usage: zorblat' err)
    [ "$lines" -eq 1 ] || fail "$*: $lines lines: $(cat err)"
    [ "$(ls -A "$work_dir" | grep -v '^\(out\|err\)$' | sort)" = "$(echo "$before" | grep -v '^\(out\|err\)$')" ] ||
        fail "$*: left a file: $(ls -A "$work_dir")"
}

# --- options: a word where the FILE goes, stray words, unknown options
refused 2 'needs a FILE, not --force' --record --force mine.zorblat
refused 2 'needs a FILE, not -x' --play -x
refused 2 'unknown option -record' -record x
refused 2 'unexpected word x' x
refused 2 'unexpected word y' --record x y
refused 2 'unknown option --bogus' --bogus
refused 2 '-display needs a value' -display

# --- hostile files: nothing blocks, nothing is read whole
mkfifo pipe
mkdir folder
truncate -s 2G sparse
yes tick | head -n 7000000 >huge                   # 35 MB of ticks
printf 'tick\nkey 40\n\xc2\x9b2J\x9bbad\n' >c1
head -c 4097 /dev/zero | tr '\0' '#' >long
refused 2 'pipe: not a regular file' --play pipe
refused 2 'pipe: not a regular file' --record pipe --force
refused 2 'pipe: not a regular file' --record pipe
# A link to nothing: no file is made where it points, force or not.
ln -s gone/game.zorblat dangling
for force in "" --force; do
    refused 2 '^zorblat: dangling: a symbolic link to gone/game.zorblat, which does not exist' --record dangling $force
done
refused 2 'folder: not a regular file' --play folder
refused 2 '/dev/zero: not a regular file' --play /dev/zero
refused 2 '/dev/null: not a regular file' --record /dev/null --force
refused 2 'sparse: line 1: longer than any event' --play sparse
refused 2 'long: line 1: longer than any event' --play long
refused 2 '^zorblat: c1: line 3: unknown event: \\xc2\\x9b2J\\x9bbad$' --play c1
LC_ALL=C grep -q "$(printf '[\x80-\x9f]')" err && fail "a C1 byte reached the terminal raw"
# A start that fails removes the file it made: the second try says nothing of it.
for _ in 1 2; do
    refused 1 'no X11 or Wayland display' --record new.zorblat -platform xcb -display :77
done
rm -f pipe sparse c1 long dangling
rmdir folder

start_x

# --- stderr closed: Qt's warnings never land in the recording
"$game_binary" --record closed.zorblat 2>&- &
game_pid=$!
wait_for_window "no window with stderr closed"
menu_item three
keys Left space
keys ctrl+x
expect_exit 0
"$replay" <closed.zorblat >/dev/null || fail "the recording with stderr closed does not replay: $(head -n 3 closed.zorblat)"

# --- a file another game is recording into: refused, force or not, and the
# first game's recording stays whole
start_game --record first.zorblat
menu_item three
keys Left space
sleep 0.5
for force in "" --force; do
    refused 2 '^zorblat: first.zorblat: another game is recording into it; not written$' --record first.zorblat $force
done
keys Right space
sleep 0.5
keys ctrl+x
expect_exit 0
"$replay" <first.zorblat >/dev/null || fail "the first game's recording does not replay: $(head -c 300 first.zorblat)"
[ "$(tr -d '\0' <first.zorblat | wc -c)" -eq "$(wc -c <first.zorblat)" ] || fail "the first game's recording holds NUL bytes"

# Plays a game with 3 hit points for a second; the recording replays to its
# last whole event, one trace line for each of its lines and the start.
play_a_little() {
    menu_item three
    keys Left Left space
    sleep 1
}
replays_whole() {
    [ "$(tail -c 1 "$1" | od -An -c | tr -d ' ')" = '\n' ] || fail "$1 ends in a partial line"
    "$replay" <"$1" >trace 2>replay.err || fail "$1 does not replay: $(cat replay.err)"
    [ "$(grep -c -v '^box "' trace)" -eq $(($(grep -c -v '^#' "$1") + 1)) ] ||
        fail "$1 replays to $(grep -c -v '^box "' trace) trace lines"
}

# --- a file that may grow no more (EFBIG here, ENOSPC on a full disk): cut
# back to its last whole event, one line, status 1 once the game ends
(
    ulimit -f 2
    start_game --record limited.zorblat
    play_a_little
    for _ in $(seq 100); do
        grep -q 'recording stops' "$work_dir/stderr" && break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended when its recording could grow no more"
    keys ctrl+x
    expect_exit 1
    [ "$(grep -c 'limited.zorblat: cannot write: File too large; the recording stops' "$work_dir/stderr")" -eq 1 ] ||
        fail "said $(cat "$work_dir/stderr")"
) || exit 1
replays_whole limited.zorblat

# --- SIGTERM, SIGINT and SIGHUP: the usual status, nothing lost
for signal in TERM INT HUP; do
    start_game --record "$signal.zorblat"
    play_a_little
    kill -"$signal" "$game_pid"
    expect_exit $((128 + $(kill -l "$signal")))
    replays_whole "$signal.zorblat"
done

# --- a file of any size plays, streamed: 35 MB, more than three hours of
# play, shows its game in the window as a short one does
start_game --play huge
sleep 1
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$game_pid/status")
ldd "$game_binary" | grep -q libasan || [ "$rss" -lt 200000 ] || fail "a play-back of 35 MB holds $rss kB"
keys Escape
expect_exit 0
rm -f huge

# --- a play-back's box: Escape ends it at once
start_game --play "$scenarios/lost_game.script"
wait_for_box 20 "the played game showed no box"
give_focus "$box"
xdotool key Escape
expect_exit 0

# --- the recorded game's end, told to the watcher
printf 'tick\ntick\n' >short.zorblat
start_game --play short.zorblat
for _ in $(seq 100); do
    grep -q 'short.zorblat: played to its end' "$work_dir/stderr" && break
    sleep 0.1
done
grep -q 'short.zorblat: played to its end' "$work_dir/stderr" || fail "no line at the end: $(cat "$work_dir/stderr")"
keys ctrl+x
expect_exit 0

# --- a file of clicks and no ticks: the window answers all along, Escape
# ends it at once; its memory stays that of a game, the file streamed
yes 'click about' | head -n 2000000 >clicks.zorblat
start_game --play clicks.zorblat
sleep 1
# (AddressSanitizer keeps what is freed for a while: no measure there.)
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$game_pid/status")
ldd "$game_binary" | grep -q libasan || [ "$rss" -lt 200000 ] || fail "a play-back of 24 MB holds $rss kB"
started=$(date +%s%N)
keys Escape
expect_exit 0
[ $((($(date +%s%N) - started) / 1000000)) -lt 5000 ] || fail "Escape took $((($(date +%s%N) - started) / 1000000)) ms"

# The game ended with its box open: the event that opened the box is on
# disk, answered No, so that the file replays to the game's end.
ended_in_the_box() {
    [ "$(tail -n 2 "$1" | head -n 1)" = "answer no" ] || fail "$1 ends: $(tail -n 3 "$1" | tr '\n' '|')"
    replays_whole "$1"
    grep -q '^box "' trace || fail "$1 replays to no box"
    tail -n 1 trace | grep -q '| hp 0 ' || fail "$1 replays to $(tail -n 1 trace | grep -o '| hp [^|]*')"
}
# With one hit point an enemy's first hit ends the game, in a few seconds.
lose_a_game() {
    start_game --record "$1"
    keys alt+g Right Right Return
    wait_for_box 60 "no game lost within a minute"
}

# --- a signal with the box open
for signal in TERM HUP; do
    lose_a_game "box_$signal.zorblat"
    kill -"$signal" "$game_pid"
    expect_exit $((128 + $(kill -l "$signal")))
    ended_in_the_box "box_$signal.zorblat"
done

# --- the display gone: what was pending is written, status 1; and so with
# the box open
start_game --record lost.zorblat
play_a_little
kill "$xvfb_pid"
xvfb_pid=""
expect_exit 1
replays_whole lost.zorblat
start_x
lose_a_game box_lost.zorblat
kill "$xvfb_pid"
xvfb_pid=""
expect_exit 1
ended_in_the_box box_lost.zorblat

echo "end-to-end record against hostile files and ends: all passed"
