#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: arrow keys turn the player, step it along the
# roads, a block stops it, and the position label follows.
set -u
. "$(dirname "$0")/x_session.sh"
start_x
start_game
find_client
label1() { region "$1" 110 16 $((x0 + 25)) $((y0 + 17)); }
is_white() { [ "$(pixel "$1" $((x0 + $2)) $((y0 + $3)))" = "255,255,255" ]; }
expect_at() {
    [ "$(player_at "$1")" = "$2" ] || fail "$1: the player is at $(player_at "$1"), expected $2"
}

menu_item three
sleep 0.4
screenshot start
expect_at start "34 34"                  # 512, 512 twips
# The picture's eyes: both white facing down, only the right one facing right.
is_white start $((34 + 10)) $((34 + 12)) && is_white start $((34 + 20)) $((34 + 12)) ||
    fail "the player does not face down"

keys Down                                # down is set-up's key: one press steps
sleep 0.3
screenshot one_down
expect_at one_down "34 38"               # 512, 576
keys Down
sleep 0.3
screenshot two_down
expect_at two_down "34 42"               # 512, 640
[ "$(label1 two_down)" != "$(label1 one_down)" ] || fail "the label did not follow the step"

keys Right                               # a new arrow only turns
sleep 0.3
screenshot turned
expect_at turned "34 42"
is_white turned $((34 + 21)) $((42 + 12)) || fail "the player does not face right"
is_white turned $((34 + 10)) $((42 + 12)) && fail "facing right shows the front"

keys Right                               # into block 0's cell: undone without a sign
sleep 0.3
screenshot blocked
expect_at blocked "34 42"

keys Up Up                               # turn, then step back up
sleep 0.3
screenshot back_up
expect_at back_up "34 38"
[ "$(label1 back_up)" = "$(label1 one_down)" ] || fail "the label does not read 512, 576 again"

quit_with_ctrl_x
expect_exit 0
echo "end-to-end player: all passed"
