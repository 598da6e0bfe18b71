// SPDX-License-Identifier: GPL-3.0-or-later
// zorblat-menu-keys NAME: the keys that choose the menu item of that script
// name from the game window, for xdotool key.

#include <iostream>

#include "tools/menu_keys/menu_keys.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: zorblat-menu-keys NAME\n";
        return 2;
    }
    const auto keys = menu_keys::keys_for(argv[1]);
    if (!keys) {
        std::cerr << "menu_keys: no menu item " << argv[1] << '\n';
        return 1;
    }
    std::cout << *keys << '\n';
    return 0;
}
