#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: its window, a game started from the menu by
# keyboard, pausing, and the three ways out.
set -u
. "$(dirname "$0")/x_session.sh"
start_x

# --- the window and what it shows
start_game
find_client
[ "$width" -eq 339 ] || fail "window width $width, expected 339"
menu=$((height - 299))
[ "$menu" -gt 10 ] && [ "$menu" -lt 60 ] || fail "menu bar $menu px high"
screenshot start
[ "$(pixel start $((x0 + 10)) $((y0 + 150)))" = "0,100,100" ] || fail "background"
[ "$(pixel start $((x0 + 33)) $((y0 + 150)))" = "0,0,255" ] || fail "arena frame"
[ "$(pixel start $((x0 + 80)) $((y0 + 80)))" = "0,0,0" ] || fail "block"
[ "$(pixel start $((x0 + 290)) $((y0 + 80)))" = "0,0,255" ] || fail "capture cell"
# Without a sound device (none here) the game says so in one line, and nothing else.
[ "$(grep -c '^zorblat: no sound: ' "$work_dir/stderr")" -le 1 ] || fail "more than one line of no sound"
grep -q . "$work_dir/stderr" && grep -v -e XDG_RUNTIME_DIR -e '^zorblat: no sound: ' "$work_dir/stderr" | grep -q . &&
    fail "stderr: $(cat "$work_dir/stderr")"
label1() { region "$1" 110 16 $((x0 + 25)) $((y0 + 17)); }
label3() { region "$1" 110 14 $((x0 + 34)) $((y0 + 4)); }

# --- a game with 2 hit points, by keyboard: Game, New, Hitpoint, 2
menu_item two
sleep 0.5
screenshot started
[ "$(label3 started)" != "$(label3 start)" ] || fail "the hit points did not change to 2"
# Down is the key set-up left, so one press steps the player down.
keys Down
sleep 0.5
screenshot stepped
[ "$(label1 stepped)" != "$(label1 started)" ] || fail "the player did not step"

# --- Ctrl+P pauses: a step asked for now waits until the second Ctrl+P
keys ctrl+p Down Down
sleep 0.5
screenshot paused
[ "$(label1 paused)" = "$(label1 stepped)" ] || fail "the player stepped while paused"
keys ctrl+p
sleep 0.5
screenshot resumed
[ "$(label1 resumed)" != "$(label1 paused)" ] || fail "the pending step did not happen after resuming"

# --- Ctrl+X ends the program with 0
quit_with_ctrl_x
expect_exit 0

# --- Escape ends it too
start_game
keys Escape
expect_exit 0

# --- and Exit from the menu: Game, Exit
start_game
menu_item exit
expect_exit 0

echo "end-to-end shell: all passed"
