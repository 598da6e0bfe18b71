// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's menus, one row an item: the one table that the menus are
// built from, that names clicks in replay scripts and recordings, and that
// the trace and the soak read. The menu that holds an item comes before it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace app {

class game;

struct menu_entry {
    std::string_view script_name;        // a click of it in a script: "click NAME"; empty for a menu that only opens
    std::string_view caption;            // '&' marks its access key
    std::string_view shortcut;           // empty or like "Ctrl+P"
    platform::menu_item* game::*parent;  // the menu that holds it; null: the menu bar
    platform::menu_item* game::*item;    // where the game keeps it
    void (game::*click)();               // its handler; null for a menu that only opens
    int hit_points;                      // an item that starts a game with this many hit points; else 0
};

extern const std::array<menu_entry, 11> menu_entries;

// The row a script names, or null.
const menu_entry* menu_entry_named(std::string_view script_name);
// The script name of the item the game keeps there.
std::string_view menu_script_name(platform::menu_item* game::*item);
// The script names of the hit-point items, in the table's order.
std::vector<std::string_view> hit_point_item_names();
// The names a click may give, in the table's order, separated by ", ".
std::string menu_script_names();

}  // namespace app
