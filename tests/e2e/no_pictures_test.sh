#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started from a folder without its pictures: it plays on,
# and every missing file is named once on standard error.
set -u
. "$(dirname "$0")/x_session.sh"
alone="$work_dir/alone"
mkdir "$alone"
cp "$game_binary" "$alone/zorblat"
game_binary="$alone/zorblat"
start_x
start_game
menu_item three
keys Right Right Down Down
sleep 2.5  # two idle animations of every sprite
kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
quit_with_ctrl_x
expect_exit 0

errors="$work_dir/stderr"
grep -q "qel_fron_01.gif" "$errors" || fail "the missing start picture is not named: $(cat "$errors")"
grep -q "enm_fron_02.gif" "$errors" || fail "a missing enemy picture is not named"
duplicates=$(grep -o '/[a-z_0-9]*\.gif' "$errors" | sort | uniq -d)
[ -z "$duplicates" ] || fail "named more than once: $duplicates"
echo "end-to-end without pictures: all passed ($(grep -c 'cannot read picture' "$errors") files named)"
