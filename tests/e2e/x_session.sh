# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: a private Xvfb, the game started in it, and
# helpers to type keys and read pixels. Source it; it cleans up on exit.
# With ZORBLAT_E2E_DESKTOP=openbox (or mutter, GNOME's window manager) the X
# server runs a window manager, as a player's desktop does; by default it is
# bare. screen_size, set before start_x, is the screen's (800x600 unless set).

game_binary=${1:?usage: $0 path/to/zorblat}
work_dir=$(mktemp -d)
# The game's settings and data in the test's own folder, never the player's.
export XDG_CONFIG_HOME="$work_dir/config" XDG_DATA_HOME="$work_dir/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
# The game window's title, as xdotool searches for it: the game's name, and
# a slower pace in brackets after it where one was kept.
game_title='^zorblat( \(.*\))?$'
xvfb_pid=""
game_pid=""
wm_pid=""
bus_pid=""
desktop=${ZORBLAT_E2E_DESKTOP:-bare}

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work_dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# -noreset: an X server resets when its last client leaves, and one that
# connects during the reset is hung up on. A test's xprop or xdotool can be
# that last client while openbox or the game is still on its way.
start_x() {
    Xvfb -displayfd 3 -screen 0 "${screen_size:-800x600}x24" -nolisten tcp -noreset 3>"$work_dir/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work_dir/display" ] && break
        sleep 0.1
    done
    [ -s "$work_dir/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work_dir/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    case "$desktop" in
        bare) ;;
        openbox) start_openbox ;;
        mutter) start_mutter_x11 ;;
        *) fail "unknown desktop $desktop" ;;
    esac
}

# openbox, with no configuration of the user's: it is up once it has named
# itself on the root window.
start_openbox() {
    mkdir -p "$work_dir/config"
    XDG_CONFIG_HOME="$work_dir/config" openbox >"$work_dir/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 300); do  # 30 s: the whole suite starts at once
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.1
    done
    fail "openbox did not start: $(head -c 2000 "$work_dir/openbox.log")"
}

# mutter as the X server's window manager; it wants a session bus.
start_mutter_x11() {
    start_bus
    mutter --x11 --replace --sm-disable >"$work_dir/mutter.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.1
    done
    fail "mutter did not start: $(head -c 2000 "$work_dir/mutter.log")"
}

# A session bus of the test's own.
start_bus() {
    [ -n "$bus_pid" ] && return
    eval "$(dbus-launch --sh-syntax)"
    bus_pid=$DBUS_SESSION_BUS_PID
}

# Gives a window the keyboard: through the window manager where there is one.
give_focus() {
    if [ "$desktop" = bare ]; then
        xdotool windowfocus --sync "$1"
    else
        xdotool windowactivate --sync "$1" 2>/dev/null
    fi
}

# Waits up to 20 s for the game's window to show and sets window_id; fails
# the test with MESSAGE (and the game's stderr) if none does.
wait_for_window() {
    window_id=$(timeout 20 xdotool search --sync --onlyvisible --name "$game_title" | head -n 1)
    [ -n "$window_id" ] || fail "${1:-no window titled zorblat}: $(head -c 3000 "$work_dir/stderr" 2>/dev/null)"
}

# Starts the game, with any options given, and waits for its window; sets
# game_pid and window_id.
start_game() {
    "$game_binary" "$@" 2>"$work_dir/stderr" &
    game_pid=$!
    wait_for_window
    sleep 0.5
    give_focus "$window_id"
}

keys() {
    give_focus "$window_id"
    xdotool key --delay 60 "$@"
}

. "$(dirname "${BASH_SOURCE[0]}")/menu_keys.sh"
# Chooses a menu item by its name (one, two, three, pause, exit, thisgame, about).
menu_item() {
    local chosen
    chosen=$(menu_keys "$1") || fail "no menu item $1"
    # shellcheck disable=SC2086  # one key a word
    keys $chosen
}

# Waits for the game to end and checks its exit status.
expect_exit() {
    expected=$1
    for _ in $(seq 50); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game is still running"
    wait "$game_pid"
    status=$?
    game_pid=""
    [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected: $(grep -v "^    #[0-9]* 0x[0-9a-f]* in \(QtPrivate\|std::\)" "$work_dir/stderr" | head -c 3000)"
}

screenshot() {
    import -window root "$work_dir/$1.png"
}

# The colour of one screen pixel of a screenshot, as "r,g,b".
pixel() {
    convert "$work_dir/$1.png" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# A checksum of a rectangle of a screenshot: W H X Y.
region() {
    convert "$work_dir/$1.png" -crop "$2x$3+$4+$5" +repage rgb:- | md5sum | cut -d' ' -f1
}

# The player's sprite on a screenshot: the top-left pixel of its picture,
# found from its green body (columns 5..26, rows 4..25 of the picture) within
# the client area at x0, y0. Prints "x y" in client pixels.
player_at() {
    convert "$work_dir/$1.png" -crop "339x299+$x0+$y0" +repage -fill black +opaque "#40C040" \
        -format '%@' info: | awk -F'[x+]' 'NF == 4 { print $3 - 5, $4 - 4 }'
}

# The client area's top-left corner on the screen, below the menu bar: sets
# x0 and y0, and the window's width and height (menu bar included). A window
# manager puts its frame at (20, 55) and the window inside it.
find_client() {
    geometry=$(xwininfo -id "$window_id")
    width=$(echo "$geometry" | sed -n 's/^ *Width: *//p')
    height=$(echo "$geometry" | sed -n 's/^ *Height: *//p')
    x0=$(echo "$geometry" | sed -n 's/^ *Absolute upper-left X: *//p')
    y0=$(($(echo "$geometry" | sed -n 's/^ *Absolute upper-left Y: *//p') + height - 299))
}

# A session bus with the accessibility registry, so that the labels the game
# shows can be read back as text (read_labels).
start_accessibility() {
    start_bus
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 0.5
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The labels a trace line shows (L1, the three L2, L3, L5), one a line, as
# the window's labels read.
trace_labels() {
    grep -o '"[^"]*"' | sed 's/^"//; s/"$//'
}

# The game's label texts, one a line, in the order of the window's layout.
read_labels() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/read_labels.py" 2>/dev/null
}

# A recorded game's end: pauses it, reads its seven labels into shown, and
# ends it by the menu's Exit.
pause_read_and_exit() {
    keys ctrl+p  # paused: the labels hold still
    sleep 0.5
    # A game the enemies won (or the player) before the pause opened its box,
    # which took the Ctrl+P: play again, and pause the new game. A paused game
    # cannot end, so no box opens after this.
    if box_is_open; then
        answer_box
        box_is_open && fail "the box of a game ended in play did not close"
        keys ctrl+p
        sleep 0.5
    fi
    mapfile -t shown < <(read_labels)
    [ "${#shown[@]}" -eq 7 ] || fail "read ${#shown[@]} labels"
    menu_item exit
    expect_exit 0
}

# expect_replay_as_shown REPLAY RECORDING: the recording, replayed headless,
# ends with the labels the window showed (shown, but "captured", which the
# trace leaves out); sets traced to the trace's labels.
expect_replay_as_shown() {
    mapfile -t traced < <("$1" <"$2" | tail -n 1 | trace_labels)
    [ "${#traced[@]}" -eq 6 ] || fail "the trace shows ${#traced[@]} labels"
    local window_labels=("${shown[0]}" "${shown[1]}" "${shown[2]}" "${shown[3]}" "${shown[4]}" "${shown[6]}")
    [ "${traced[*]}" = "${window_labels[*]}" ] ||
        fail "the replay ended at '${traced[*]}', the window showed '${window_labels[*]}'"
}

# The end-of-game box's window, or nothing while none is open.
find_box() { xdotool search --onlyvisible --name 'YOU' 2>/dev/null | head -n 1; }
box_is_open() { [ -n "$(find_box)" ]; }

# Waits up to SECONDS (default 60) for the end-of-game box and sets box to
# its window; fails the test with MESSAGE if none opens.
wait_for_box() {
    local tries=$((${1:-60} * 20))
    box=""
    for _ in $(seq "$tries"); do
        box=$(find_box)
        [ -n "$box" ] && return
        sleep 0.05
    done
    fail "${2:-no end-of-game box within ${1:-60} s}"
}

# A game may end while a test plays: answer the end-of-game box Yes, if one is open.
answer_box() {
    local box
    box=$(find_box)
    if [ -n "$box" ]; then
        give_focus "$box"
        sleep 0.6  # keys in the box's first half second are ignored
        xdotool key Return
        sleep 0.3
    fi
}

# Ctrl+X, after answering any box that a lost or won game left open.
quit_with_ctrl_x() {
    answer_box
    keys ctrl+x
    # A game that ended just then opened its box, which took the Ctrl+X: once more.
    for _ in $(seq 20); do
        kill -0 "$game_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    if box_is_open; then
        answer_box
        keys ctrl+x
    fi
}
