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
keys alt+g Right Right Down Down Return     # 3 hit points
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
keys ctrl+p
sleep 0.5
mapfile -t shown < <(read_labels)
[ "${#shown[@]}" -eq 7 ] || fail "read ${#shown[@]} labels"
keys alt+g Up Return                         # Exit
expect_exit 0

mapfile -t traced < <("$replay" <"$recorded" | tail -n 1 | trace_labels)
window_labels=("${shown[0]}" "${shown[1]}" "${shown[2]}" "${shown[3]}" "${shown[4]}" "${shown[6]}")
[ "${traced[*]}" = "${window_labels[*]}" ] ||
    fail "the replay ended at '${traced[*]}', the window showed '${window_labels[*]}'"
echo "$typed keys typed, $(grep -c '^key' "$recorded") reached the game, $(grep -c '^tick$' "$recorded") beats," \
     "$(grep -c '^answer' "$recorded") boxes; replayed to: ${traced[*]}"
echo "end-to-end record soak: all passed"
