// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys by the names a browser gives them (KeyboardEvent.key), as the same
// virtual-key codes the desktop delivers for the same keys: a game recorded
// in a page replays as one recorded on the desktop.

#include <cstdint>
#include <string_view>

namespace platform {

// key: the key's name, or the character it types; upper: the same in upper
// case (as the browser's script upper-cases it: "ß" is "SS"). A character
// without a classic code gets printable_base + its upper case's first code
// point; a named key of the desktop toolkit's special keys gets its code
// from special_base; anything else keys::last_code.
std::int16_t key_by_name(std::string_view key, std::string_view upper);

// The name a browser gives the key of a classic code (a named key, a letter
// in lower case, a digit), so that a key made by the game's side is handled
// as the keyboard's; empty for any other code.
std::string_view name_of_key(std::int16_t code);

}  // namespace platform
