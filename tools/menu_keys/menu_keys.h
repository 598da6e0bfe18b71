// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys that choose a menu item from the game window, worked out from the
// menu table, for the programs that type them (the end-to-end tests, the
// whole-program measure).

#include <optional>
#include <string>
#include <string_view>

namespace menu_keys {

// The keys, as xdotool names them and separated by spaces, that choose the
// item of that script name: its menu's access key with Alt, then in each menu
// (which opens on its first item) Down to the item, Right into a menu it
// opens, Return on the item itself. In a menu of the menu bar an item nearer
// the end is reached going Up round the wrap instead: those menus hold Pause,
// which the keys pass over while it is disabled, before the first game. None
// for a name that no item a click may give has.
std::optional<std::string> keys_for(std::string_view script_name);

}  // namespace menu_keys
