#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Xvfb under a window manager (openbox), where focus,
# minimising and the frame's close button exist: the end-of-game box answers
# only keys meant for it, Help and About leave the keyboard on the game, a
# minimised window holds the game, and the frame's close button ends it.
set -u
ZORBLAT_E2E_DESKTOP=openbox
. "$(dirname "$0")/x_session.sh"
start_x
start_accessibility

# wait_for_box waits up to 60 s for a game with 1 hit point to be lost (the
# enemies soon find a player who stands still).
running() { kill -0 "$game_pid" 2>/dev/null; }

# --- Help and About in play leave the keyboard with the game
start_game
find_client
menu_item three                           # 3 hit points: long enough to look
sleep 0.3
# One Help item opened in play, then an arrow: the game keeps the keyboard,
# and the arrow turns the player. On a loaded machine the enemies may win
# meanwhile, and then the end-of-game box has the keyboard, as it should:
# returns 1, and the item is tried again in a new game.
help_item_leaves_the_keyboard() {
    menu_item "$1"
    sleep 0.8
    box_is_open && return 1
    local active
    active=$(xdotool getactivewindow 2>/dev/null)
    if [ "$active" != "$window_id" ]; then
        box_is_open && return 1
        fail "opening a Help item took the keyboard: active is '$active' ($(xdotool getwindowname "$active" 2>/dev/null)), the game is $window_id"
    fi
    screenshot before_turn
    xdotool key Left # to whatever has the keyboard: the game
    sleep 0.3
    screenshot after_turn
    box_is_open && return 1
    [ "$(region before_turn 32 32 $((x0 + 34)) $((y0 + 34)))" != "$(region after_turn 32 32 $((x0 + 34)) $((y0 + 34)))" ] ||
        fail "an arrow did not turn the player with a Help window open"
    xdotool key Down # face down again for the next round
}
for item in thisgame about; do
    for attempt in 1 2 3; do
        help_item_leaves_the_keyboard $item && break
        [ "$attempt" -lt 3 ] || fail "the enemies won three games while $item was tried"
        answer_box # Yes: a new game, the player at its start facing down
        sleep 0.3
    done
done

# --- minimised, the game is held; restored, it goes on
mapfile -t playing < <(read_labels)
[ "${#playing[@]}" -eq 7 ] || fail "read ${#playing[@]} labels"
xdotool windowminimize --sync "$window_id"
sleep 0.5
mapfile -t minimised < <(read_labels)
sleep 3
mapfile -t later < <(read_labels)
[ "${minimised[*]}" = "${later[*]}" ] || fail "the game went on while minimised: ${minimised[*]} / ${later[*]}"
xdotool windowactivate --sync "$window_id"
sleep 3
mapfile -t restored < <(read_labels)
[ "${restored[*]}" != "${later[*]}" ] || fail "the game did not go on after restoring: ${restored[*]}"
quit_with_ctrl_x
expect_exit 0

# --- the box: keys from play never answer it, and the focus stays on Yes
start_game
menu_item one
wait_for_box
xdotool key --delay 0 Right space Return n   # within its first half second: nothing
sleep 0.3
box_is_open || fail "a key in the box's first half second answered it"
sleep 0.5
xdotool key Right                            # arrows do not move the focus to No
sleep 0.1
xdotool key space                            # so Space answers Yes
sleep 0.5
running || fail "Right then Space ended the program"
box_is_open && fail "Space did not answer the box"
for answer in Return y; do
    wait_for_box
    sleep 0.7
    xdotool key "$answer"
    sleep 0.5
    running || fail "$answer ended the program"
    box_is_open && fail "$answer did not answer the box"
done
wait_for_box
sleep 0.7
xdotool key n
expect_exit 0

start_game
menu_item one
wait_for_box
sleep 0.7
xdotool key Escape
expect_exit 0

# --- the close button of the frame ends the program like Exit
start_game
find_client
# openbox draws its close button at the right end of the title bar, above the window.
xdotool mousemove $((x0 + width - 11)) $((y0 - (height - 299) - 11)) click 1
expect_exit 0

echo "end-to-end desktop: all passed"
