// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/box_rule.h"

#include "platform/platform.h"

namespace platform {

box_key answer_for(std::int16_t key, bool with_shortcut_modifier, bool auto_repeat, long long ms_open) {
    if (auto_repeat || ms_open < box_grace_ms) return box_key::ignore;
    // Ctrl, Alt or Meta with a key is a shortcut meant for the game or the
    // desktop, never an answer.
    if (with_shortcut_modifier) return box_key::ignore;
    constexpr std::int16_t letter_n = keys::letter_a + ('N' - 'A');
    constexpr std::int16_t letter_y = keys::letter_a + ('Y' - 'A');
    switch (key) {
        case keys::enter:
        case letter_y: return box_key::yes;
        case keys::escape:
        case letter_n: return box_key::no;
        case keys::space: return box_key::press_focused;
        case keys::tab: return box_key::pass;
        default: return box_key::ignore;
    }
}

}  // namespace platform
