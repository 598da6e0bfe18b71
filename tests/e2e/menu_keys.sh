# SPDX-License-Identifier: GPL-3.0-or-later
# The keys that choose a menu item from the game window, by the item's name
# in app/menu_items.cpp, where the menus hold them in this order: Game
# (Alt+G) New > Hitpoint > 1 2 3, Pause, Exit; Help (Alt+H) This game.,
# About. A menu opens on its first item: Up from New wraps round to Exit.
# Source it; `menu_keys NAME` prints the keys for xdotool key.
menu_keys() {
    case "$1" in
        one) echo alt+g Right Right Return ;;
        two) echo alt+g Right Right Down Return ;;
        three) echo alt+g Right Right Down Down Return ;;
        pause) echo alt+g Down Return ;;
        exit) echo alt+g Up Return ;;
        thisgame) echo alt+h Return ;;
        about) echo alt+h Down Return ;;
        *) echo "menu_keys: no menu item $1" >&2; return 1 ;;
    esac
}
