#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a screen reader meets it on the accessibility bus: labels
# named for what they are with their captions as text, the hit points one
# choice of radio buttons, Pause a check box, the submenus collapsed; and
# what is heard in play (a notification shows): a new game with its hit
# points, a capture, a hit point lost and a pause, while steps stay silent.
set -u
. "$(dirname "$0")/x_session.sh"
. "$(dirname "$0")/played_game.sh"
here=$(dirname "$0")
start_x
start_accessibility

tree() { /usr/bin/python3 "$here/a11y_tree.py" >"$work_dir/$1" || fail "no tree: $(cat "$work_dir/$1")"; }
has() { grep -qxF -- "$2" "$work_dir/$1" || fail "$1 lacks '$2': $(tr '\n' ';' <"$work_dir/$1" | head -c 3000)"; }
menu() { /usr/bin/python3 "$here/menu_action.py" "$@" || fail "menu $*"; }
# Listens in the background until a shown line holds $2 or $1 seconds pass; events go to $3.
listen() {
    /usr/bin/python3 "$here/a11y_events.py" "$1" "$2" >"$work_dir/$3" 2>&1 &
    listener=$!
    for _ in $(seq 100); do
        grep -q '^listening' "$work_dir/$3" && return
        sleep 0.1
    done
    fail "nothing listens on the bus"
}
heard() { grep -q "^shown notification .*$2" "$work_dir/$1" || fail "not heard: $2; heard: $(grep '^shown' "$work_dir/$1" | tr '\n' ';')"; }

# --- at start: what each thing is
start_game
tree start
has start "label|Player at column 1, row 1, facing down| 512, 512|"
has start "label|Enemy 1 at column 4, row 4, heading down| 3584, 3584|"
has start "label|Hit points 3|HitPoint:  3|"
has start "label|captured|captured|"
has start "label|Captured 0 of 3| 0/3||labelled by captured"
has start "menu item|New||expandable collapsed"
has start "menu item|Hitpoint||expandable collapsed"
for item in 1 2 3; do has start "radio button|$item|||labelled by Hitpoint"; done
has start "check box|Pause||"
has start "menu item|Exit||"

# --- a game chosen from the menu, then paused: both heard, and the choice ticked
listen 20 "Paused" chosen
menu Game New Hitpoint 2
sleep 0.5
menu Game Pause
wait "$listener"
heard chosen "New game, 2 hit points"
heard chosen "Paused"
tree paused
has paused "radio button|2||checked|labelled by Hitpoint"
has paused "radio button|3|||labelled by Hitpoint"
has paused "check box|Pause||checked"
quit_with_ctrl_x
expect_exit 0

# --- a game played back (played_game.sh): a capture and a hit point lost are
# heard; the steps change the labels' names but are never heard.
script="$work_dir/played.script"
played_game "$script"
listen 40 "Paused" played
start_game --play "$script"
wait "$listener"
heard played "New game, 1 hit point"
heard played "Enemy 2 captured, 2 left"
heard played "Hit points 0"
heard played "Paused"
# The words before the box are heard before it, and not again after it.
sed -n '/^shown notification/p; /^shown alert/p' "$work_dir/played" | uniq >"$work_dir/order"
has order "shown notification Enemy 2 captured, 2 left. Hit points 0"
has order "shown alert You lose"
[ "$(grep -c 'Hit points 0' "$work_dir/order")" -eq 1 ] || fail "the lost hit point was heard twice: $(tr '\n' ';' <"$work_dir/order")"
grep -q '^named label Enemy [0-9] at' "$work_dir/played" || fail "the enemies' labels were never renamed"
grep -q '^named label Enemy 2 captured, 2 left' "$work_dir/played" || fail "the capture did not rename its label"
grep -q '^named label Hit points 0' "$work_dir/played" || fail "the hit did not rename its label"
grep '^shown notification' "$work_dir/played" | grep -q 'Player at\|Enemy [0-9] at' && fail "a step was heard"
echo "heard: $(grep '^shown notification' "$work_dir/played" | cut -d' ' -f3- | tr '\n' ';')"
keys ctrl+x
expect_exit 0
echo "end-to-end accessibility: all passed"
