#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Xvfb under GNOME's window manager (mutter on X11): Help
# and About open where the desktop places them, clear of the game window (a
# window that asks for no place of its own), and leave the keyboard with the
# game; the title bars offer a close button only (the game window's minimise
# as well).
set -u
ZORBLAT_E2E_DESKTOP=mutter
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
game_frame=$(frame_of "$window_id")
for item in "Return:Help" "Down Return:about"; do
    keys alt+h ${item%%:*}
    name=${item#*:}
    form=$(timeout 10 xdotool search --sync --onlyvisible --name "^$name\$" | head -n 1)
    [ -n "$form" ] || fail "no $name window"
    sleep 0.5
    form_frame=$(frame_of "$form")
    overlap "$game_frame" "$form_frame" && fail "$name ($form_frame) opened over the game window ($game_frame)"
    [ "$(xdotool getactivewindow)" = "$window_id" ] || fail "$name took the keyboard"
    xprop -id "$form" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x26, 0x1e' || fail "$name asks for more than a close button: $(xprop -id "$form" _MOTIF_WM_HINTS)"
done
xprop -id "$window_id" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x2e, 0x3e' || fail "the game window asks for more than minimise and a close button: $(xprop -id "$window_id" _MOTIF_WM_HINTS)"
keys ctrl+x
expect_exit 0
echo "end-to-end placement under mutter: all passed"
