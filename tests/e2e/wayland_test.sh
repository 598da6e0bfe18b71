#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a headless Wayland compositor (weston), with no X
# server at all: it comes up on Qt's wayland platform by itself, shows its
# labels, starts a game from its menu, plays, and ends with Exit.
set -u
. "$(dirname "$0")/x_session.sh"

runtime="$work_dir/runtime"
mkdir -m 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY QT_QPA_PLATFORM
weston --backend=headless-backend.so --socket=zorblat-test --idle-time=0 >"$work_dir/weston.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/zorblat-test" ] && break
    sleep 0.1
done
[ -S "$runtime/zorblat-test" ] || fail "weston did not start: $(cat "$work_dir/weston.log")"
export WAYLAND_DISPLAY=zorblat-test
# Under the sanitizers: the graphics driver that Qt's Wayland platform loads
# through EGL keeps an allocation made without frame pointers; the slow
# unwinder finds the driver in its stack, where the leak suppressions name it.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
start_accessibility

menu() { /usr/bin/python3 "$(dirname "$0")/menu_action.py" "$@" || fail "menu $*"; }

QT_LOGGING_RULES="qt.qpa.plugin=true" "$game_binary" 2>"$work_dir/stderr" &
game_pid=$!
labels=()
for _ in $(seq 100); do
    mapfile -t labels < <(read_labels)
    [ "${#labels[@]}" -eq 7 ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work_dir/stderr")"
    sleep 0.2
done
[ "${#labels[@]}" -eq 7 ] || fail "read ${#labels[@]} labels: ${labels[*]}"
grep -q 'wayland' "$work_dir/stderr" || fail "not on the wayland platform: $(cat "$work_dir/stderr")"
[ "${labels[4]}" = "HitPoint:  3" ] || fail "hit points read '${labels[4]}'"

menu Game New Hitpoint 3
moved=""
for _ in $(seq 30); do
    sleep 0.2
    mapfile -t now < <(read_labels)
    [ "${now[1]}${now[2]}${now[3]}" != "${labels[1]}${labels[2]}${labels[3]}" ] && moved=yes && break
done
[ -n "$moved" ] || fail "the enemies' labels did not change in a game: ${now[*]}"

menu Game Exit
expect_exit 0
echo "end-to-end wayland: all passed"
