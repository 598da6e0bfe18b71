#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a Wayland client of a compositor nested in an Xvfb
# (ZORBLAT_E2E_COMPOSITOR=mutter, GNOME's, or weston), played with real keys:
# a game started from the menu; the arrows reach it, and still do with Help
# or About open, though the compositor gives those the keyboard; the menu's
# keys work from them; minimised (mutter's Super+H) the game is held; tiled
# (mutter's Super+Left) it keeps the size it is given and goes on; the
# end-of-game box answers its keys; Ctrl+X ends the program with status 0. A
# scale factor the game cannot be drawn at is refused before it starts.
# Which keys the game received, its own recording says.
set -u
. "$(dirname "$0")/x_session.sh"
. "$(dirname "$0")/compositor.sh"
. "$(dirname "$0")/menu_keys.sh"
# As in the headless Wayland test: the driver EGL loads keeps an allocation
# without frame pointers.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

start_compositor

# --- a scale factor the game cannot be drawn at is refused as on X11, in one
# line and before the recording is made (99999 crashed the Wayland client)
for scale in QT_SCALE_FACTOR=99999 QT_SCALE_FACTOR=0 QT_SCREEN_SCALE_FACTORS=100; do
    err=$(timeout -s KILL 20 env -u DISPLAY "$scale" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
        "$game_binary" --record "$record" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "$scale: status $status: $err"
    [[ "$err" == "zorblat: $scale "*"at most 8" ]] || fail "$scale: $err"
    [ -e "$record" ] && fail "$scale: the recording's file was made"
done

start_wayland_game

# --- tiled to half the screen (Super+Left, Super+Right), the window keeps the
# size mutter gives it rather than fighting back, which shows as the window
# changing size about four times a second; the keys still reach the game;
# Super+Down gives it back its own size. Before a game starts, so that no box
# opens meanwhile.
if [ "$compositor" = mutter ]; then
    # Whether the area where a window tiled to the left half spreads beyond the
    # game's own size looks alike on two screenshots: all but a few pixels
    # within 10 %, since mutter dithers its background anew as it redraws (the
    # window's teal or grey over it is far from that).
    area_alike() {
        local differ
        differ=$(compare -metric AE -fuzz 10% "$work_dir/$1.png[140x300+360+400]" \
            "$work_dir/$2.png[140x300+360+400]" null: 2>&1)
        [ "${differ%%.*}" -lt 100 ] 2>/dev/null
    }
    # Polls screenshots for up to 15 s until that area looks as on NAME (or,
    # with !, not): a loaded machine's nested mutter took more than 5 s to
    # give a tiled window back its size.
    wait_for_area() {
        for _ in $(seq 75); do
            screenshot now
            if [ "$1" = ! ]; then
                area_alike now "$2" || return 0
            else
                area_alike now "$1" && return 0
            fi
            sleep 0.2
        done
        return 1
    }
    screenshot untiled
    type_keys super+Left
    wait_for_area ! untiled || fail "Super+Left did not tile the window"
    for tile in super+Left super+Right; do
        [ "$tile" = super+Left ] || type_keys "$tile"
        sleep 1.5 # one go back to its own size, the next given size kept
        screenshot tiled_0
        for i in 1 2 3 4 5; do
            sleep 0.1
            screenshot "tiled_$i"
            area_alike "tiled_$i" tiled_0 || fail "the window changes size once tiled ($tile)"
        done
    done
    expect_received "Left" "key 37"
    type_keys super+Down
    wait_for_area untiled || fail "Super+Down left the window tiled"
fi

# --- a game from the menu by keys, and the arrows reach it
expect_received "$(menu_keys three)" "click three"
expect_received "Left Up" "key 37" "key 38"
# Paused, so that the enemies cannot end the game while the test looks at
# Help and About; paused, the game still receives every key.
expect_received "ctrl+p" "click pause"

# --- Help and About take the keyboard here, and pass every key to the game
expect_received "$(menu_keys thisgame)" "click thisgame"
expect_received "Left Down space" "key 37" "key 40" "key 32"
expect_received "ctrl+p ctrl+p" "click pause" "click pause"
expect_received "$(menu_keys about)" "click about"
expect_received "Right Up" "key 39" "key 38"
# A new game from About's keyboard, by the menu's access keys; it hides both.
expect_received "$(menu_keys three)" "click three"
expect_received "Down" "key 40"

# --- minimised, the game is held (once the compositor stops asking it for
# frames, which it does while a game moves); restored, it goes on
if [ "$compositor" = mutter ]; then
    type_keys super+h
    # Held within half a second on a quiet machine; a loaded one may take longer.
    wait_for 5 "the clock to be held once minimised" clock_held_for 0.5
    held_at=$(ticks)
    sleep 3
    [ "$(ticks)" -eq "$held_at" ] || fail "$(($(ticks) - held_at)) beats passed while minimised"
    type_keys alt+Tab
    wait_for 10 "the game to go on once restored" ticks_over $((held_at + 20))
fi

# --- Ctrl+X ends the program with status 0
type_keys ctrl+x
expect_exit 0

# --- the box: Right does not move its focus from Yes, so Space answers Yes;
# N answers No, which ends the program with status 0
record="$work_dir/box.record"
start_wayland_game
expect_received "$(menu_keys one)" "click one"
wait_for 90 "the end-of-game box (the clock held)" clock_held_for_a_second
answers=$(received | grep -c '^answer')
type_keys Right space
wait_for 10 "Right then Space to answer Yes" last_answer_is yes
[ "$(received | grep -c '^answer')" -eq "$answers" ] || fail "more than one box answered"
kill -0 "$game_pid" || fail "Yes ended the program"
wait_for 90 "the end-of-game box of the game played again" clock_held_for_a_second
type_keys n
expect_exit 0
echo "end-to-end $compositor with real keys: all passed"
