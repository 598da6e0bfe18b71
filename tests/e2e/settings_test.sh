#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Settings menu as a player meets it. With ZORBLAT_E2E_DESKTOP=openbox:
# hit points and speed chosen, the game closed and started again with them
# (32 heartbeats a second, the hit points last chosen in bold); then Help opened
# pauses nothing, another program's window taking the keyboard pauses the
# game once, and coming back resumes nothing. With
# ZORBLAT_E2E_COMPOSITOR=mutter the same leaving under nested mutter, a
# second Wayland client taking the keyboard. The game's own recording says
# what it received.
set -u
game_binary=${1:?usage: $0 path/to/zorblat}
. "$(dirname "$0")/x_session.sh"

record="$work_dir/game.record"
ticks() {
    local n
    n=$(grep -c '^tick' "$record" 2>/dev/null)
    echo "${n:-0}"
}
pauses() {
    local n
    n=$(grep -c '^click pause' "$record" 2>/dev/null)
    echo "${n:-0}"
}
# Up to 10 s for the recording to hold this many pauses.
wait_pauses() {
    for _ in $(seq 100); do
        [ "$(pauses)" -ge "$1" ] && return
        sleep 0.1
    done
    fail "$2: $(grep -v '^tick\|^random' "$record" | tr '\n' ' ')"
}

if [ -n "${ZORBLAT_E2E_COMPOSITOR:-}" ]; then
    . "$(dirname "$0")/compositor.sh"
    start_compositor
    start_wayland_game
    type_keys $(menu_keys two)
    wait_for 10 "the game to start" grep -q '^click two' "$record"
    type_keys $(menu_keys thisgame)
    wait_for 10 "Help to open" grep -q '^click thisgame' "$record"
    sleep 1
    [ "$(pauses)" = 0 ] || fail "Help taking the keyboard paused the game"
    # Another program: a second game, of its own folders, which the compositor gives the keyboard.
    mkdir -p "$work_dir/other/config" "$work_dir/other/data"
    env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" XDG_CONFIG_HOME="$work_dir/other/config" \
        XDG_DATA_HOME="$work_dir/other/data" "$game_binary" 2>"$work_dir/other.stderr" &
    other_pid=$!
    wait_pauses 1 "another client's window took the keyboard and the game did not pause"
    sleep 1
    kill "$other_pid"
    wait "$other_pid" 2>/dev/null
    sleep 1.5
    [ "$(pauses)" = 1 ] || fail "paused or resumed again: $(pauses) pauses"
    echo "PASS (mutter, nested)"
    exit 0
fi

start_x
start_game --record "$record"
menu_item slowest
menu_item one
sleep 0.5
menu_item exit
expect_exit 0
ini="$XDG_CONFIG_HOME/zorblat/zorblat.ini"
grep -qx 'speed=slowest' "$ini" || fail "the speed was not kept: $(cat "$ini")"
grep -qx 'hit_points=1' "$ini" || fail "the hit points were not kept: $(cat "$ini")"

# The next run: the pace kept; the keys that choose hit points are as ever.
rm -f "$record"
start_game --record "$record" --force
before=$(ticks)
sleep 2
beats=$(($(ticks) - before))
[ "$beats" -ge 56 ] && [ "$beats" -le 72 ] || fail "$beats beats in 2 s at the slowest speed, not about 64"
keys alt+g Right Right
sleep 0.5
keys Return
for _ in $(seq 50); do
    grep -q '^click' "$record" && break
    sleep 0.1
done
[ "$(grep '^click' "$record" | head -n 1)" = "click one" ] || fail "the menu offered $(grep '^click' "$record" | head -n 1), not one"
# Nothing but the test machine's own lack: no sound card, no runtime folder.
[ -z "$(grep -v -e XDG_RUNTIME_DIR -e '^zorblat: no sound: ' "$work_dir/stderr")" ] || fail "said: $(cat "$work_dir/stderr")"

# Help is the game's own: opening it, even where it takes the keyboard, pauses nothing.
menu_item thisgame
sleep 1
help_id=$(xdotool search --name '^Help$' | head -n 1)
[ -n "$help_id" ] && give_focus "$help_id"
sleep 1
[ "$(pauses)" = 0 ] || fail "Help paused the game"

# Another program's window: the game pauses once, and stays paused on coming back.
xmessage -geometry +420+300 "another program" &
other_pid=$!
other_id=$(timeout 10 xdotool search --sync --name '^xmessage$' | head -n 1)
[ -n "$other_id" ] || fail "no other window"
give_focus "$other_id"
wait_pauses 1 "another program's window took the keyboard and the game did not pause"
give_focus "$window_id"
sleep 1
give_focus "$other_id"
sleep 1
give_focus "$window_id"
sleep 1
kill "$other_pid"
[ "$(pauses)" = 1 ] || fail "leaving a paused game clicked Pause again: $(pauses) pauses"
echo "PASS (openbox)"
