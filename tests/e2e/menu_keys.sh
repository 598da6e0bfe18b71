# SPDX-License-Identifier: GPL-3.0-or-later
# The keys that choose a menu item from the game window, by the item's name
# in app/menu_items.cpp: zorblat-menu-keys, built beside the program under
# test, works them out from the menu table. Source it once game_binary names
# that program (a test may then run a copy of it elsewhere); `menu_keys NAME`
# prints the keys for xdotool key.
menu_keys_tool=$(realpath "$(dirname "${game_binary:?menu_keys.sh: game_binary names no program}")")/zorblat-menu-keys
menu_keys() {
    "$menu_keys_tool" "$1"
}
