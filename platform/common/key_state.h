// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shift state that window::on_key_down delivers with a key.

#include <cstdint>

namespace platform {

// 1 Shift, 2 Ctrl, 4 Alt.
constexpr std::int16_t shift_state(bool shift, bool control, bool alt) {
    return static_cast<std::int16_t>((shift ? 1 : 0) | (control ? 2 : 0) | (alt ? 4 : 0));
}

}  // namespace platform
