#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played by hand in the real window with --record replays headless to
# what the window showed, and --play shows it again to the same end, deaf to
# the watcher's keys; and the options refuse what they cannot do.
set -u
replay=${2:?usage: $0 path/to/zorblat path/to/zorblat-replay}
. "$(dirname "$0")/x_session.sh"

# expect_refusal STATUS PATTERN ARGS...: the program refuses with STATUS and says PATTERN.
expect_refusal() {
    local status=$1 pattern=$2
    shift 2
    "$game_binary" "$@" >"$work_dir/out" 2>"$work_dir/err" </dev/null
    local got=$?
    [ "$got" -eq "$status" ] || fail "$*: status $got, expected $status: $(cat "$work_dir/err")"
    grep -q -E -- "$pattern" "$work_dir/err" || fail "$*: said $(cat "$work_dir/err")"
}

# --- options, before any window
"$game_binary" --help | grep -q -- '--record FILE' || fail "--help"
[ "$("$game_binary" --version)" = "zorblat 1.0.0" ] || fail "--version"
expect_refusal 2 '^usage: zorblat' --bogus
expect_refusal 2 'needs a FILE' --record
echo "keep me" >"$work_dir/exists"
expect_refusal 2 'exists; give --force' --record "$work_dir/exists"
[ "$(cat "$work_dir/exists")" = "keep me" ] || fail "an existing file was written over"
expect_refusal 2 '/no/such/folder/game: cannot write' --record "$work_dir/no/such/folder/game"
expect_refusal 2 'cannot read' --play "$work_dir/no/such/file"
printf 'tick\n# fine so far\nkey 40\nbogus words\n' >"$work_dir/bad.script"
expected_error=$("$replay" <"$work_dir/bad.script" 2>&1 >/dev/null)
expect_refusal 2 "^zorblat: $work_dir/bad.script: ${expected_error#error: }\$" --play "$work_dir/bad.script"
head -c 100000 /dev/zero | tr '\0' 'x' >"$work_dir/long.script"
expect_refusal 2 'long.script: line 1: longer than any event' --play "$work_dir/long.script"

start_x
start_accessibility

# --- a game played by keys and menu clicks, recorded
recorded="$work_dir/game.script"
start_game --record "$recorded"
menu_item three
sleep 0.3
keys Down Down Down Right Right space Right Right Down space Left Left Up space
menu_item thisgame
sleep 1
keys Right Right space Down Down
sleep 1.5
pause_read_and_exit
[ -s "$recorded" ] || fail "nothing was recorded"
grep -q '^click thisgame$' "$recorded" || fail "the menu click is not in the recording"
grep -q '^click exit$' "$recorded" || fail "Exit is not in the recording"

# --- replayed headless, it ends where the window ended
expect_replay_as_shown "$replay" "$recorded"
echo "recorded and replayed: ${traced[*]}"

# --- played back in the window, to the same end, whatever the watcher types
ticks=$(grep -c '^tick$' "$recorded")
start_game --play "$recorded"
sleep 0.5
for _ in 1 2 3; do
    xdotool key --delay 50 Left space Up Down Return alt+g 2>/dev/null
    sleep 0.3
done
sleep $((ticks / 64 + 3))
kill -0 "$game_pid" 2>/dev/null || fail "the play-back ended the program"
mapfile -t played < <(read_labels)
[ "${played[*]}" = "${shown[*]}" ] || fail "the play-back ended at '${played[*]}', the game at '${shown[*]}'"
keys ctrl+x
expect_exit 0

# --- a hand-written file with no answer line: its box answers Yes, as the
# headless game's does, and the game goes on
grep -v '^answer' "$(dirname "$0")/../scenarios/lost_game.script" >"$work_dir/unanswered.script"
start_game --play "$work_dir/unanswered.script"
wait_for_box 10 "the played game showed no box"
sleep 2.5
box_is_open && fail "the box of a file without answers stayed open"
kill -0 "$game_pid" 2>/dev/null || fail "the box of a file without answers ended the program"
keys Escape
expect_exit 0

echo "end-to-end record and play: all passed"
