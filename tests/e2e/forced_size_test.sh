#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window of the game (the game window, Help, About, the end-of-game
# box) has one size. A Wayland compositor nested in an Xvfb
# (ZORBLAT_E2E_COMPOSITOR=mutter, GNOME's, or weston, with its default
# renderer) is asked by its own keys to maximise each and make it full
# screen: the game lives, and each window comes back to its size, as the
# accessibility bus reads it, with the keys still reaching the game.
set -u
. "$(dirname "$0")/x_session.sh"
. "$(dirname "$0")/compositor.sh"
. "$(dirname "$0")/menu_keys.sh"
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

case "$compositor" in
    mutter)
        # GNOME binds maximise to Super+Up and Alt+F10 (a toggle); full
        # screen has no key unless the player gives it one, as here, in
        # settings of the test's own that mutter reads.
        export XDG_CONFIG_HOME="$work_dir/config" GSETTINGS_BACKEND=keyfile
        mkdir -p "$XDG_CONFIG_HOME"
        gsettings set org.gnome.desktop.wm.keybindings toggle-fullscreen "['<Super>f']" ||
            fail "could not give full screen a key"
        shortcuts=(super+Up alt+F10 super+f)
        ;;
    weston) shortcuts=(super+shift+m super+shift+f) ;;
esac

sizes() { /usr/bin/python3 "$(dirname "$0")/window_sizes.py" 2>/dev/null; }
# The size of the shown window titled TITLE, or nothing.
size_of() { sizes | awk -v title="$1" '{ size = $1; $1 = ""; sub(/^ /, "") } $0 == title { print size; exit }'; }
size_is() { [ "$(size_of "$1")" = "$2" ]; }
# The game's Wayland messages (WAYLAND_DEBUG, on its standard error) witness
# that the compositor did force a size: a configure as wide as the screen.
forced_sizes() { grep -c 'xdg_toplevel@[0-9]*\.configure(1024, ' "$work_dir/stderr"; }
forced_over() { [ "$(forced_sizes)" -gt "$1" ]; }

# TITLE, which has the keyboard, maximised and made full screen: it lives
# through each and comes back to its size; the other windows keep theirs.
try_forced_sizes() {
    local title=$1 all shortcut
    wait_for 10 "$title to show" test -n "$(size_of "$title")"
    all=$(sizes)
    local own
    own=$(size_of "$title")
    for shortcut in "${shortcuts[@]}"; do
        local forced
        forced=$(forced_sizes)
        type_keys "$shortcut"
        wait_for 10 "$shortcut to make $title as large as the screen" forced_over "$forced"
        sleep 0.5
        wait_for 10 "$title back to its size $own after $shortcut (now: $(sizes | tr '\n' ';'))" size_is "$title" "$own"
    done
    # Settled: a window that were still on its way back would show here.
    sleep 0.5
    [ "$(sizes)" = "$all" ] || fail "after ${shortcuts[*]} on $title: $(sizes | tr '\n' ';'), was $(echo "$all" | tr '\n' ';')"
    kill -0 "$game_pid" || fail "the game ended: $(head -c 3000 "$work_dir/stderr")"
}

start_compositor
start_accessibility
[ "$compositor" = weston ] && grep -q pixman "$work_dir/compositor.log" && fail "weston runs its pixman renderer"
export WAYLAND_DEBUG=client
start_wayland_game
expect_received "$(menu_keys three)" "click three"
expect_received "ctrl+p" "click pause"  # the enemies cannot end the game while the test looks
try_forced_sizes zorblat
expect_received "Left" "key 37"
# Help and About each take the keyboard as they show.
expect_received "$(menu_keys thisgame)" "click thisgame"
try_forced_sizes Help
expect_received "Right" "key 39"
expect_received "$(menu_keys about)" "click about"
try_forced_sizes about
expect_received "Up" "key 38"
type_keys ctrl+x
expect_exit 0

# The end-of-game box, which has the keyboard while it shows; N answers it.
record="$work_dir/box.record"
start_wayland_game
expect_received "$(menu_keys one)" "click one"
wait_for 90 "the end-of-game box (the clock held)" clock_held_for_a_second
# The box is named by its spoken title (You won, You lose), its brackets unread.
box_title=$(sizes | awk '$2 ~ /YOU|You/ { $1 = ""; sub(/^ /, ""); print; exit }')
[ -n "$box_title" ] || fail "no box among $(sizes | tr '\n' ';')"
try_forced_sizes "$box_title"
type_keys n
expect_exit 0
echo "end-to-end $compositor, maximised and full screen: all passed"
