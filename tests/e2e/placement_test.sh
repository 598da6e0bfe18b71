#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Xvfb under a window manager (ZORBLAT_E2E_DESKTOP=mutter,
# GNOME's on X11, or openbox): Help and About open beside the game window,
# clear of it and of each other, and leave the keyboard with the game; the
# title bars offer a close button only (the game window's minimise as well);
# the end-of-game box shows its question and buttons as it opens.
set -u
ZORBLAT_E2E_DESKTOP=${ZORBLAT_E2E_DESKTOP:-mutter}
screen_size=1024x768
. "$(dirname "$0")/x_session.sh"
start_x

# The window's frame as "left top right bottom", the frame's title bar included.
frame_of() {
    local info left top
    info=$(xwininfo -id "$1" -frame)
    left=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    top=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    echo "$left $top $((left + $(echo "$info" | sed -n 's/^ *Width: *//p'))) $((top + $(echo "$info" | sed -n 's/^ *Height: *//p')))"
}
overlap() {
    read -r al at ar ab <<<"$1"
    read -r bl bt br bb <<<"$2"
    [ "$al" -lt "$br" ] && [ "$bl" -lt "$ar" ] && [ "$at" -lt "$bb" ] && [ "$bt" -lt "$ab" ]
}

start_game
keys ctrl+p # paused: no box opens while the test looks at Help and About
game_frame=$(frame_of "$window_id")
form_frames=()
for item in "Return:Help" "Down Return:about"; do
    keys alt+h ${item%%:*}
    name=${item#*:}
    form=$(timeout 10 xdotool search --sync --onlyvisible --name "^$name\$" | head -n 1)
    [ -n "$form" ] || fail "no $name window"
    sleep 0.5
    form_frame=$(frame_of "$form")
    overlap "$game_frame" "$form_frame" && fail "$name ($form_frame) opened over the game window ($game_frame)"
    for other in "${form_frames[@]}"; do
        overlap "$other" "$form_frame" && fail "$name ($form_frame) opened over Help ($other)"
    done
    form_frames+=("$form_frame")
    [ "$(xdotool getactivewindow)" = "$window_id" ] || fail "$name took the keyboard"
    xprop -id "$form" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x26, 0x1e' || fail "$name asks for more than a close button: $(xprop -id "$form" _MOTIF_WM_HINTS)"
done
xprop -id "$window_id" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x2e, 0x3e' || fail "the game window asks for more than minimise and a close button: $(xprop -id "$window_id" _MOTIF_WM_HINTS)"
keys ctrl+x
expect_exit 0

# --- the box shows its question and buttons as it opens, not a blank client
# area (a plain box painted once and never again would show one colour)
start_game
menu_item one
wait_for_box 90
sleep 0.3
screenshot box
box_area=$(xwininfo -id "$box")
box_x=$(echo "$box_area" | sed -n 's/^ *Absolute upper-left X: *//p')
box_y=$(echo "$box_area" | sed -n 's/^ *Absolute upper-left Y: *//p')
box_w=$(echo "$box_area" | sed -n 's/^ *Width: *//p')
box_h=$(echo "$box_area" | sed -n 's/^ *Height: *//p')
colours=$(convert "$work_dir/box.png" -crop "${box_w}x${box_h}+$box_x+$box_y" +repage -format '%k' info:)
[ "$colours" -gt 20 ] || fail "the box shows $colours colours: no question or buttons"
answer_box
quit_with_ctrl_x
expect_exit 0
echo "end-to-end placement under $desktop: all passed"
