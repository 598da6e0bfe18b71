// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt keys as the classic virtual-key codes the game expects.

#include <cstdint>

namespace platform::qt {

// Left 37, Up 38, Right 39, Down 40 (keypad arrows too), Space 32, Escape 27,
// Enter 13, Tab 9, Backspace 8, Shift 16, Ctrl 17, Alt 18, A-Z 65-90,
// 0-9 48-57, F1-F12 112-123. Every other key gets a code of its own: a
// printable one from keys::printable_base (0x1000) up, one of Qt's special
// keys from keys::special_base (0x4000) up.
std::int16_t virtual_key(int qt_key);

// 1 Shift, 2 Ctrl, 4 Alt, from Qt's keyboard modifiers.
std::int16_t shift_state(int qt_modifiers);

}  // namespace platform::qt
