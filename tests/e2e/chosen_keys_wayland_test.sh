#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a nested Wayland compositor the player's keys go by their place as
# on X11: the compositor hands on the kernel's key codes, which Qt gives as
# the same native scan codes. WASD saved in the settings plays by W and A's
# places under a US layout and, once the X server under the compositor
# types French, by Z and Q at those places; a key no action has is itself.
set -u
. "$(dirname "$0")/x_session.sh"
. "$(dirname "$0")/compositor.sh"

start_compositor
mkdir -p "$XDG_CONFIG_HOME/zorblat"
printf '[keys]\nup=KeyW ArrowUp\nleft=KeyA ArrowLeft\ndown=KeyS ArrowDown\nright=KeyD ArrowRight\n' \
    >"$XDG_CONFIG_HOME/zorblat/zorblat.ini"
start_wayland_game
expect_received "w a q" "key 38" "key 37" "key 81"
setxkbmap fr || fail "setxkbmap fr"
sleep 0.5
expect_received "z q a" "key 38" "key 37" "key 65"
[ -s "$work_dir/stderr" ] && grep -q settings "$work_dir/stderr" && fail "the settings were told of: $(cat "$work_dir/stderr")"
echo "chosen keys by their places under $compositor"
