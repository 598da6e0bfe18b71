#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: before any game, Space sends a bullet down the
# left road that captures the enemy below into the first capture cell.
set -u
. "$(dirname "$0")/x_session.sh"
start_x
start_game
find_client
label5() { region "$1" 40 12 $((x0 + 290)) $((y0 + 53)); }
screenshot start
# A red point of every enemy picture, 7, 19 pixels into it.
[ "$(pixel start $((x0 + 291 + 7)) $((y0 + 68 + 19)))" = "0,100,100" ] || fail "the first capture cell is not empty"
[ "$(pixel start $((x0 + 34 + 7)) $((y0 + 238 + 19)))" = "208,48,48" ] || fail "no enemy below the player"

keys space
captured=""
for _ in $(seq 40); do
    sleep 0.25
    screenshot now
    # The enemy in cell 1 (4372, 1034 twips: pixel 291, 68).
    if [ "$(pixel now $((x0 + 291 + 7)) $((y0 + 68 + 19)))" = "208,48,48" ]; then
        captured=yes
        break
    fi
done
[ -n "$captured" ] || fail "no enemy appeared in the first capture cell"
[ "$(label5 now)" != "$(label5 start)" ] || fail "the captured count did not change"
[ "$(pixel now $((x0 + 34 + 7)) $((y0 + 238 + 19)))" = "0,100,100" ] || fail "the enemy is still at its start"

quit_with_ctrl_x
expect_exit 0
echo "end-to-end bullets: all passed"
