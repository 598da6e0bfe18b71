# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests of the game as a client of a Wayland compositor that
# runs in the test's own Xvfb, as a window of it, and takes xdotool's keys as
# a keyboard: GNOME's (mutter, nested) or weston's X11 back end. Source it
# after x_session.sh. The game records what it received (--record), which
# is what the tests read: the compositor's pixels say nothing of it.

screen_size=1024x768
compositor=${ZORBLAT_E2E_COMPOSITOR:-mutter}
socket=zorblat-e2e
record="$work_dir/game.record"

# The X server, a session bus, a private runtime folder and the compositor on
# them, with the pointer on the compositor's window so that it has the keyboard.
start_compositor() {
    start_x
    start_bus
    mkdir -m 0700 "$work_dir/runtime"
    export XDG_RUNTIME_DIR="$work_dir/runtime"
    case "$compositor" in
        mutter)
            MUTTER_DEBUG_DUMMY_MODE_SPECS=$screen_size mutter --nested --wayland --no-x11 \
                --wayland-display="$socket" --sm-disable >"$work_dir/compositor.log" 2>&1 &
            ;;
        weston)
            weston --backend=x11-backend.so --width=1024 --height=768 --socket="$socket" \
                --idle-time=0 >"$work_dir/compositor.log" 2>&1 &
            ;;
        *) fail "unknown compositor $compositor" ;;
    esac
    wm_pid=$!
    local comp_window=""
    for _ in $(seq 200); do
        comp_window=$(xwininfo -root -children 2>/dev/null | awk '/^ +0x[0-9a-f]+ .*[0-9]+x[0-9]+\+/ { print $1; exit }')
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$comp_window" ] && break
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "$compositor did not start: $(head -c 3000 "$work_dir/compositor.log")"
    [ -n "$comp_window" ] || fail "no window of $compositor on the X server"
    xdotool mousemove --window "$comp_window" 500 600
}

# The game as a Wayland client, recording; waits until its clock runs.
start_wayland_game() {
    env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
        "$game_binary" --record "$record" "$@" 2>"$work_dir/stderr" &
    game_pid=$!
    wait_for 20 "the game's clock to run" ticks_over 10
}

# Keys into the compositor, which hands them to the window it gave the keyboard.
type_keys() { xdotool key --delay 120 "$@"; }

ticks() {
    local n
    n=$(grep -c '^tick' "$record" 2>/dev/null)
    echo "${n:-0}"
}
ticks_over() { [ "$(ticks)" -gt "$1" ]; }
# The recorded lines other than ticks and random values, one a line.
received() { grep -v '^tick\|^random\|^#' "$record" 2>/dev/null; }
# Whether the lines received after the first N other lines include each given one, in order.
received_after() {
    local skip=$1
    shift
    received | tail -n +"$((skip + 1))" | awk -v want="$(printf '%s\n' "$@")" '
        BEGIN { n = split(want, w, "\n") }
        i < n && $0 == w[i + 1] { i++ }
        END { exit i < n }'
}
received_count() { received | wc -l; }

# Polls COMMAND for up to SECONDS; fails the test naming WHAT if it never succeeds.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    for _ in $(seq $((seconds * 10))); do
        "$@" && return
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended waiting for $what: $(head -c 3000 "$work_dir/stderr"); received: $(received | tail -n 20 | tr "\n" " ")"
        sleep 0.1
    done
    fail "waited $seconds s for $what; received: $(received | tail -n 20 | tr '\n' ' ')"
}

# Types keys and waits until the game has received the given lines after them.
expect_received() {
    local keys=$1
    shift
    local before
    before=$(received_count)
    # shellcheck disable=SC2086
    type_keys $keys
    wait_for 10 "'$*' after $keys" received_after "$before" "$@"
}

# The recording writes a box's answer as No while it is open (what a
# program killed then would have meant) and puts the real one in its place.
last_answer_is() { [ "$(received | grep '^answer' | tail -n 1)" = "answer $1" ]; }

# No tick for SECONDS: the clock is held (the box is open, or the window
# is not shown).
clock_held_for() {
    local at
    at=$(ticks)
    sleep "$1"
    [ "$(ticks)" -eq "$at" ]
}
clock_held_for_a_second() { clock_held_for 1; }
