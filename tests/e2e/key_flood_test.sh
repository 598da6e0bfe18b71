#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb takes a flood of a few thousand random keys in a
# running game and is still running with well-formed labels; Ctrl+X ends it.
set -u
. "$(dirname "$0")/x_session.sh"
start_x
start_accessibility
start_game
menu_item three

keys_pool=(Left Right Up Down Left Right Up Down space space a q z m Return Tab
           shift+Left shift+Right shift+Up shift+Down x 5 BackSpace)
flood=()
RANDOM=${FLOOD_SEED:-$$}
for _ in $(seq 3000); do flood+=("${keys_pool[RANDOM % ${#keys_pool[@]}]}"); done
give_focus "$window_id"
xdotool key --delay 0 "${flood[@]}"
sleep 1

kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the flood"
mapfile -t labels < <(read_labels)
[ "${#labels[@]}" -eq 7 ] || fail "read ${#labels[@]} labels: ${labels[*]}"
position='^[ -][0-9]+,[ -][0-9]+$'
for i in 0 1 2 3; do
    [[ "${labels[i]}" =~ $position ]] || fail "position label reads '${labels[i]}'"
done
[[ "${labels[4]}" =~ ^HitPoint:\ [\ -][0-9]+$ ]] || fail "hit-point label reads '${labels[4]}'"
[ "${labels[5]}" = "captured" ] || fail "the heading reads '${labels[5]}'"
[[ "${labels[6]}" =~ ^\ [0-3]/3$ ]] || fail "captured label reads '${labels[6]}'"
echo "after ${#flood[@]} keys: ${labels[*]}"

quit_with_ctrl_x
expect_exit 0
echo "end-to-end key flood: all passed"
