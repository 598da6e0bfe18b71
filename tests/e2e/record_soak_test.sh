#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The recorder under a long random session of the real window: minutes of
# keys, thousands of them, games lost and won and boxes answered along the
# way; the recording then replays headless to the very state the window
# ended in. RECORD_SOAK_SECONDS sets the length (120 by default).
set -u
replay=${2:?usage: $0 path/to/zorblat path/to/zorblat-replay}
. "$(dirname "$0")/x_session.sh"
start_x
start_accessibility

recorded="$work_dir/soak.script"
start_game --record "$recorded"
menu_item three
# Keys of play, and Return, Space and Y, which answer a box once its first
# half second is over; never Escape, N or Ctrl+X, which end the program, nor
# Ctrl+P, so that the game can be paused at the end to read it still, nor Tab,
# which moves the box's focus to No for a Space to answer.
pool=(Left Right Up Down Left Right Up Down Left Right Up Down space space space Return y a 5 BackSpace
      shift+Left ctrl+Down)
RANDOM=${SOAK_SEED:-$$}
echo "soak seed ${SOAK_SEED:-$$}"
end=$((SECONDS + ${RECORD_SOAK_SECONDS:-120}))
typed=0
while [ $SECONDS -lt $end ]; do
    batch=()
    for _ in $(seq 50); do batch+=("${pool[RANDOM % ${#pool[@]}]}"); done
    box=$(find_box)
    give_focus "${box:-$window_id}"
    xdotool key --delay 20 "${batch[@]}"
    typed=$((typed + ${#batch[@]}))
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the soak"
done
answer_box
pause_read_and_exit
expect_replay_as_shown "$replay" "$recorded"
echo "$typed keys typed, $(grep -c '^key' "$recorded") reached the game, $(grep -c '^tick$' "$recorded") beats," \
     "$(grep -c '^answer' "$recorded") boxes; replayed to: ${traced[*]}"
echo "end-to-end record soak: all passed"
