#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Xvfb under a window manager (ZORBLAT_E2E_DESKTOP=mutter,
# GNOME's on X11, or openbox), with real keys: the game window is an ordinary
# one, so the window switcher lists it. With another program's window holding
# the keyboard, Alt+Tab brings the game back; minimised (GNOME's Super+H;
# under openbox as a taskbar asks), the game is held and Alt+Tab restores it.
set -u
screen_size=1024x768
. "$(dirname "$0")/x_session.sh"
start_x
start_accessibility

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^.*window state: *//p'; }
# Polls for up to 5 s until the game window has the keyboard.
expect_game_active() {
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window_id" ] && return
        sleep 0.1
    done
    local active
    active=$(xdotool getactivewindow 2>/dev/null)
    fail "$1: the keyboard is with '$active' ($(xdotool getwindowname "$active" 2>/dev/null)), the game is $window_id"
}
expect_state() {
    for _ in $(seq 50); do
        [ "$(wm_state "$window_id")" = "$1" ] && return
        sleep 0.1
    done
    fail "$2: the game window's state is '$(wm_state "$window_id")'"
}

start_game
types=$(xprop -id "$window_id" _NET_WM_WINDOW_TYPE)
[ "${types#*= }" = _NET_WM_WINDOW_TYPE_NORMAL ] || fail "the game window is not an ordinary one: $types"
xprop -id "$window_id" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the game window skips the taskbar"
keys ctrl+p # paused: the labels hold still while the test looks at them

# --- another program has the keyboard: Alt+Tab brings the game back
xmessage -name other -geometry +600+450 "another program" &
other_pid=$!
other=$(timeout 10 xdotool search --sync --onlyvisible --name '^other$' | head -n 1)
[ -n "$other" ] || fail "no second window"
xdotool windowactivate --sync "$other" 2>/dev/null
[ "$(xdotool getactivewindow)" = "$other" ] || fail "the second window did not take the keyboard"
sleep 0.5 # the window manager has seen it take the keyboard: it heads the switcher's list
xdotool key alt+Tab
expect_game_active "Alt+Tab from another window"

# --- minimised and back by Alt+Tab; the clock is held meanwhile
keys ctrl+p # the game goes on
if [ "$desktop" = mutter ]; then
    xdotool key super+h
else
    xdotool windowminimize "$window_id"
fi
expect_state Iconic "minimising"
sleep 0.3
mapfile -t minimised < <(read_labels)
sleep 1.5
mapfile -t later < <(read_labels)
[ "${minimised[*]}" = "${later[*]}" ] || fail "the game went on while minimised: ${minimised[*]} / ${later[*]}"
xdotool key alt+Tab
expect_state Normal "Alt+Tab to the minimised game"
expect_game_active "Alt+Tab to the minimised game"
answer_box
keys Left
kill "$other_pid"
quit_with_ctrl_x
expect_exit 0
echo "end-to-end window switcher under $desktop: all passed"
