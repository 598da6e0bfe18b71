#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Settings > Bests… as a player meets it, under openbox: two bests of the
# reviewed won game, one whose recording was edited; the window opens over
# the game, Watch plays the chosen best in a window of its own, and a game
# played leaves nothing in the bests folder but the bests.
set -u
game_binary=${1:?usage: $0 path/to/zorblat}
sources=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/x_session.sh"

bests="$XDG_DATA_HOME/zorblat/bests"
mkdir -p "$bests"
{ echo "answer no"; cat "$sources/tests/scenarios/won_game.script"; } >"$bests/1-fewest-beats.script"
sed '0,/^random 0.9 0.9 0.9$/s//random 0.1 0.9 0.9/' "$bests/1-fewest-beats.script" >"$bests/1-most-kept.script"
printf '%s\n' "1 fewest-beats 717 1 2025-06-01T14:03:27Z" "1 most-kept 717 1 2025-06-01T14:05:00Z" >"$bests/index"

start_x
start_bus
start_game
menu_item bests
bests_window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Bests$' | head -n 1)
[ -n "$bests_window" ] || fail "no Bests window: $(head -c 2000 "$work_dir/stderr")"
sleep 0.5
screenshot bests
[ -n "${ZORBLAT_SHOTS:-}" ] && import -window "$bests_window" "$ZORBLAT_SHOTS/bests-window.png"
# The first row is chosen as the window opens: Watch plays it.
give_focus "$bests_window"
xdotool key --delay 60 alt+w
for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name '^zorblat$' | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --name '^zorblat$' | wc -l)" -ge 2 ] || fail "Watch showed no game of its own"
sleep 1
screenshot watched
[ -n "${ZORBLAT_SHOTS:-}" ] && cp "$work_dir/watched.png" "$ZORBLAT_SHOTS/bests-watched.png"
watched_pid=$(pgrep -n -f -- "--play $bests/1-fewest-beats.script")
[ -n "$watched_pid" ] || fail "no zorblat --play of the best"
kill "$watched_pid"
give_focus "$bests_window"
xdotool key Escape
sleep 0.5
quit_with_ctrl_x
expect_exit 0
# The game's own recording had no name: the folder holds the bests alone.
left=$(ls -A "$bests" | tr '\n' ' ')
[ "$left" = "1-fewest-beats.script 1-most-kept.script index " ] || fail "the bests folder holds $left"
echo "PASS"
