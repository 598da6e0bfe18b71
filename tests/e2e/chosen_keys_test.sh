#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys chosen in the Keys window play by their place on the keyboard: WASD
# chosen under a French layout, whose Z, Q, S and D stand where W, A, S and
# D stand on a US keyboard, moves the player by those keys; the choice is
# saved and holds after a restart; a recording of the game holds the arrows
# the game received and replays headless to where the window ended. Then a
# hostile settings file: one line, and the default keys.
set -u
replay=${2:?usage: $0 path/to/zorblat path/to/zorblat-replay}
. "$(dirname "$0")/x_session.sh"

start_x
setxkbmap fr || fail "setxkbmap fr"
start_accessibility
settings_file="$XDG_CONFIG_HOME/zorblat/zorblat.ini"

# played KEYS...: the lines of the recording after the game started ("click three").
played() { sed -n '/^click three$/,$p' "$recorded" | grep -v '^tick$\|^random\|^click three$'; }

# --- WASD chosen in the Keys window, by keys alone
recorded="$work_dir/first.script"
start_game --record "$recorded"
keys alt+s Return
keys_window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Keys$' | head -n 1)
[ -n "$keys_window" ] || fail "Settings > Keys… opened no Keys window"
give_focus "$keys_window"
xdotool key --delay 100 alt+w Return
sleep 0.5
grep -q '^up=KeyW ArrowUp$' "$settings_file" || fail "WASD was not saved: $(cat "$settings_file" 2>&1)"
menu_item three
sleep 0.3
# French z, q, s, d at W, A, S, D; a at Q's place, which no action has.
keys z z q s d a
sleep 0.5
pause_read_and_exit
[ "$(played | grep '^key' | head -n 6 | tr '\n' ' ')" = "key 38 key 38 key 37 key 40 key 39 key 65 " ] ||
    fail "the game received: $(played | tr '\n' ' ')"
expect_replay_as_shown "$replay" "$recorded"

# --- after a restart the keys hold; the arrows still play
recorded="$work_dir/second.script"
start_game --record "$recorded"
menu_item three
sleep 0.3
keys d Left
sleep 0.3
quit_with_ctrl_x
expect_exit 0
[ "$(played | grep '^key' | head -n 2 | tr '\n' ' ')" = "key 39 key 37 " ] ||
    fail "after a restart the game received: $(played | tr '\n' ' ')"
[ -s "$work_dir/stderr" ] && grep -q settings "$work_dir/stderr" && fail "a good settings file was told of"

# --- a hostile settings file: one line, and the default keys
printf '[keys]\nup=KeyW KeyW\nleft=\x1b[2J%s\n' "$(head -c 5000 /dev/zero | tr '\0' 'K')" >"$settings_file"
recorded="$work_dir/third.script"
start_game --record "$recorded"
menu_item three
sleep 0.3
keys z Up
sleep 0.3
quit_with_ctrl_x
expect_exit 0
[ "$(grep -c settings "$work_dir/stderr")" -eq 1 ] || fail "said of the hostile file: $(head -c 2000 "$work_dir/stderr")"
[ "$(played | grep '^key' | head -n 2 | tr '\n' ' ')" = "key 90 key 38 " ] ||
    fail "with the hostile file the game received: $(played | tr '\n' ' ')"
# Unreadable: the defaults, and the game plays.
chmod 000 "$settings_file"
start_game
keys Escape
expect_exit 0
echo "chosen keys played by their places, kept, and replayed"
