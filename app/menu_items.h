// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's menus, one row an item: the one table that the menus are
// built from, that names clicks in replay scripts and recordings, and that
// the trace and the soak read. The menu that holds an item comes before it.
// A hit-point item is a row and nothing more: the game keeps it in
// game::hit_point_items, in the table's order, and gives it the one handler
// of them all.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace app {

class game;

struct menu_entry {
    std::string_view script_name;  // a click of it in a script: "click NAME"; empty for a menu that only opens, and
                                   // for an item that leaves the game as it is (a Settings item): no script names it
    std::string_view caption;      // '&' marks its access key
    std::string_view shortcut;     // empty or like "Ctrl+P"
    platform::menu_item* game::*parent;  // the menu that holds it; null: the menu bar
    platform::menu_item* game::*item;    // where the game keeps it; null for a hit-point item
    void (game::*click)();               // its handler; null for a menu that only opens and a hit-point item
    int hit_points;                      // an item that starts a game with this many hit points; else 0

    bool is_hit_point_item() const { return hit_points > 0; }
    // A menu that only opens has no click.
    bool clickable() const { return click != nullptr || is_hit_point_item(); }
};

extern const std::span<const menu_entry> menu_entries;

// A hit-point item's place among the hit-point items, in the table's order.
std::size_t hit_point_index(const menu_entry& hit_point_item);
// Whether the row is in the Settings menu: the player's choices of how the
// game is played, which change nothing of a game. A recording leaves their
// clicks out and a script cannot name them; the menu keys still can.
bool is_setting(const menu_entry& row);
// The row a script names, or null.
const menu_entry* menu_entry_named(std::string_view script_name);
// The script name of the item the game keeps there.
std::string_view menu_script_name(platform::menu_item* game::*item);
// The script names of the hit-point items, in the table's order.
std::vector<std::string_view> hit_point_item_names();
// The names a script's click may give, in the table's order, separated by ", ".
std::string menu_script_names();

}  // namespace app
