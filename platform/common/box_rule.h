// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keys answer the end-of-game box. A player is still pressing keys
// when a game ends, so nothing from play may answer it: presses in its first
// half second and auto-repeats of keys held from play are ignored, arrow keys
// never move its focus from Yes, and only keys that plainly mean an answer
// answer it. Tab may move the focus: the player does that on purpose.

#include <cstdint>

namespace platform {

// Milliseconds after the box shows in which every key is ignored.
inline constexpr long long box_grace_ms = 500;

enum class box_key { ignore, yes, no, press_focused, pass };

// What a key press does to the open box. key is a virtual-key code
// (platform::keys); with_shortcut_modifier: Ctrl, Alt or Meta is held.
box_key answer_for(std::int16_t key, bool with_shortcut_modifier, bool auto_repeat, long long ms_open);

}  // namespace platform
