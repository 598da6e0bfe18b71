#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a hostile environment: no display, a platform Qt has
# no plugin for, a scale factor it cannot be drawn at, --help and --version
# with nowhere to write, too few descriptors or too little memory, no session bus, a session bus that
# never answers, a folder named in bytes that are not UTF-8, a named pipe for
# the window's icon, a picture swapped for a pipe and back while it plays,
# and its window destroyed by another client.
set -u
. "$(dirname "$0")/x_session.sh"
here=$(cd "$(dirname "$0")" && pwd)
game_binary=$(realpath "$game_binary")
pictures=$(dirname "$game_binary")

# A copy of the program and its pictures in a folder of its own.
copy_game() {
    mkdir -p "$1"
    cp "$game_binary" "$1/"
    cp "$pictures"/*.gif "$1/"
}

# --- no display: one line, status 1, no abort. The named display is one no
# server holds: the tests' servers take the lowest free numbers.
unheld=$((50000 + RANDOM % 10000))
while [ -e "/tmp/.X$unheld-lock" ] || [ -e "/tmp/.X11-unix/X$unheld" ]; do unheld=$((unheld + 1)); done
for display in "" ":$unheld"; do
    err=$(cd "$work_dir" && env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM= "$game_binary" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "no display '$display': status $status: $err"
    [ "$(printf '%s\n' "$err" | grep -c 'zorblat: no X11 or Wayland display to open')" -eq 1 ] ||
        fail "no display '$display': $err"
    printf '%s' "$err" | grep -q -i 'reinstall' && fail "no display '$display': $err"
done

# --- --help and --version that cannot be written: a full disk, a pipe whose
# reader is gone (a named pipe whose one reader closed: no race with a
# reader's exit); a failure, said on stderr, not a silent 0
mkfifo "$work_dir/pipe"
for option in --help --version; do
    err=$("$game_binary" "$option" 2>&1 >/dev/full)
    status=$?
    [ "$status" -eq 1 ] || fail "$option >/dev/full: status $status: $err"
    [ "$err" = "zorblat: cannot write the ${option#--}: No space left on device" ] || fail "$option >/dev/full: $err"
    exec 5<>"$work_dir/pipe" 6>"$work_dir/pipe"
    exec 5<&-
    err=$("$game_binary" "$option" 2>&1 >&6)
    status=$?
    exec 6>&-
    [ "$status" -eq 1 ] || fail "$option into a pipe with no reader: status $status: $err"
    [ "$err" = "zorblat: cannot write the ${option#--}: Broken pipe" ] || fail "$option into a pipe with no reader: $err"
done

start_x

# --- a platform Qt has no plugin for, by the variable or by Qt's option: the
# plugin named, with those Qt has; the display that works not blamed
expect_no_plugin() {
    local err status
    err=$(timeout 20 "$@" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "$*: status $status: $err"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$*: $err"
    printf '%s' "$err" | grep -q '^zorblat: Qt has no platform plugin "garbage"; it has .*\bxcb\b' || fail "$*: $err"
    [ -e "$work_dir/plugin.zorblat" ] && fail "$*: the recording's file stayed"
}
expect_no_plugin env QT_QPA_PLATFORM=garbage "$game_binary" --record "$work_dir/plugin.zorblat"
expect_no_plugin env -u QT_QPA_PLATFORM "$game_binary" --record "$work_dir/plugin.zorblat" -platform garbage

# --- scale factors the game cannot be drawn at: refused in one line, status
# 2, before the recording is made (a crash, no window or memory without end
# otherwise); a second --record of that name then starts
refused_scales=(QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=100 QT_SCALE_FACTOR=1000 QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan
    QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=1e9 QT_SCALE_FACTOR=-0.5 QT_SCREEN_SCALE_FACTORS=100
    "QT_SCREEN_SCALE_FACTORS=screen=1;other=100")
for scale in "${refused_scales[@]}"; do
    err=$(cd "$work_dir" && timeout -s KILL 20 env "$scale" "$game_binary" --record scaled.zorblat 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "$scale: status $status: $err"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$scale: $err"
    [[ "$err" == "zorblat: $scale "*"at most 8" ]] || fail "$scale: $err"
    [ -e "$work_dir/scaled.zorblat" ] && fail "$scale: the recording's file was made"
done
# The largest scale still plays, at its size.
QT_SCALE_FACTOR=8 start_game --record "$work_dir/scaled.zorblat"
find_client
[ "$width" -eq $((339 * 8)) ] || fail "QT_SCALE_FACTOR=8: a window $width pixels wide"
quit_with_ctrl_x
expect_exit 0
grep -q '^tick' "$work_dir/scaled.zorblat" || fail "QT_SCALE_FACTOR=8: no heartbeat recorded"

# --- scarce resources: a thread, descriptors or memory that run short are
# said as such, in one line, status 1, at once; never a hang, never GLib's
# abort, never the display blamed; the recording's new file is removed.
# (The sanitizers reserve more address space than any of these limits. Below
# about 85 MB the loader itself cannot map the program's libraries and
# fails before the program runs: 90 MB is the least the program's own
# start-up sees run short. SDL, opened only when sound is wanted, leaves the
# start-up room to reach the sound's own line, on a machine without a sound
# card, before what ran short: that line is the machine's, not the limit's.)
limits=("-n 4" "-n 6" "-n 8")
ldd "$game_binary" | grep -q libasan || limits+=("-v 100000" "-v 90000")
for limit in "${limits[@]}"; do
    # Only 0, 1 and 2 open, as from a terminal, whatever this shell inherited.
    # shellcheck disable=SC2016
    timeout -s KILL 20 bash -c 'cd "$1" && exec >/dev/null 2>err </dev/null
        for fd in /proc/$$/fd/*; do [ "${fd##*/}" -gt 2 ] && eval "exec ${fd##*/}>&-"; done
        ulimit $2 && exec "$3" --record limited.zorblat' limits "$work_dir" "$limit" "$game_binary"
    status=$?
    err=$(grep -v -e '^QStandardPaths' -e '^zorblat: no sound: no sound card and no sound server$' "$work_dir/err")
    [ "$status" -eq 1 ] || fail "ulimit $limit: status $status: $err"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "ulimit $limit: $err"
    printf '%s' "$err" | grep -q -E '^zorblat: (too many open files|cannot start a thread|out of memory): ' ||
        fail "ulimit $limit: $err"
    [ -e "$work_dir/limited.zorblat" ] && fail "ulimit $limit: the recording's file stayed"
done

# --- no session bus at all: the game runs without one, and starts none
# (dbus-launch --autolaunch would stay after it)
launchers_before=" $(pgrep -x dbus-launch | tr '\n' ' ') "
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR "$game_binary" 2>"$work_dir/stderr" &
game_pid=$!
window_id=$(timeout 20 xdotool search --sync --onlyvisible --name "$game_title" | head -n 1)
[ -n "$window_id" ] || fail "no window without a session bus: $(cat "$work_dir/stderr")"
quit_with_ctrl_x
expect_exit 0
for launcher in $(pgrep -x dbus-launch); do
    [[ "$launchers_before" == *" $launcher "* ]] && continue
    { tr '\0' '\n' <"/proc/$launcher/environ"; } 2>/dev/null | grep -q -x "DISPLAY=$DISPLAY" &&
        fail "a dbus-launch for the game's display stayed: $(tr '\0' ' ' <"/proc/$launcher/cmdline")"
done

# --- a session bus that accepts and never answers: the window comes all the same
bus_line=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | tr '\n' ' ')
frozen_address=$(echo "$bus_line" | awk '{print $1}')
frozen_pid=$(echo "$bus_line" | awk '{print $2}')
kill -STOP "$frozen_pid"
DBUS_SESSION_BUS_ADDRESS=$frozen_address start_game
quit_with_ctrl_x
expect_exit 0
kill -CONT "$frozen_pid"; kill "$frozen_pid"

# --- a folder named in bytes that are not UTF-8, started from elsewhere
odd="$work_dir/$(printf 'g\xff\xfeames')"
copy_game "$odd"
(cd / && "$odd/zorblat" 2>"$work_dir/stderr") &
game_pid=$!
wait_for_window "no window from the oddly named folder"
sleep 0.5
grep -q 'cannot read picture' "$work_dir/stderr" && fail "pictures not found: $(cat "$work_dir/stderr")"
quit_with_ctrl_x
expect_exit 0

# --- a named pipe for the window's icon, the first picture it reads
piped="$work_dir/piped"
copy_game "$piped"
rm "$piped/qel_fron_01.gif"
mkfifo "$piped/qel_fron_01.gif"
"$piped/zorblat" 2>"$work_dir/stderr" &
game_pid=$!
wait_for_window "no window with a pipe for a picture"
grep -q 'qel_fron_01.gif: not a plain file' "$work_dir/stderr" || fail "the pipe was not reported: $(cat "$work_dir/stderr")"
quit_with_ctrl_x
expect_exit 0

# --- an enemy's picture swapped for a pipe and back, over and over, while the
# enemies' idle animation loads it once a second
swapped="$work_dir/swapped"
copy_game "$swapped"
mkfifo "$swapped/pipe"
cp "$swapped/enm_fron_01.gif" "$swapped/picture"
"$swapped/zorblat" 2>/dev/null &
game_pid=$!
wait_for_window "no window"
find_client
(
    end=$((SECONDS + 4))
    while [ $SECONDS -lt $end ]; do
        ln -f "$swapped/pipe" "$swapped/next" && mv -f "$swapped/next" "$swapped/enm_fron_01.gif"
        ln -f "$swapped/picture" "$swapped/next" && mv -f "$swapped/next" "$swapped/enm_fron_01.gif"
    done
) &
swapper=$!
# The idle animations turn every sprite's picture once a second: the game
# keeps its beat if the arena changes between shots.
changed=""
screenshot beat_0
for shot in 1 2 3 4 5 6; do
    sleep 0.6
    screenshot "beat_$shot"
    [ "$(region beat_0 339 299 "$x0" "$y0")" != "$(region "beat_$shot" 339 299 "$x0" "$y0")" ] && changed=yes
done
wait "$swapper"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while its picture was swapped"
[ -n "$changed" ] || fail "the game stood still while its picture was swapped"
quit_with_ctrl_x
expect_exit 0

# --- the window destroyed by another client ends the program with 0
start_game
/usr/bin/python3 "$here/destroy_window.py" "$window_id" || fail "could not destroy the window"
expect_exit 0

echo "end-to-end hostile: all passed"
