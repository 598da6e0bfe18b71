// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-game box's key rule, as every front end applies it.

#include <gtest/gtest.h>

#include "platform/common/box_rule.h"
#include "platform/platform.h"

namespace {

using platform::box_key;
namespace keys = platform::keys;

// Counts from A, so 'Y' gives letter_a + 24; it expects a capital. The sum is computed as int,
// hence the cast back to the key type.
constexpr std::int16_t letter(char c) { return static_cast<std::int16_t>(keys::letter_a + (c - 'A')); }

// Each row is a separate call with no state carried over, so the time the box has been open is
// passed in as a number and no test has to wait.
TEST(box_rule, answers_only_keys_meant_for_the_box) {
    const struct {
        const char* what;
        std::int16_t key;
        bool shortcut_modifier;
        bool auto_repeat;
        long long ms_open;
        box_key expected;
    } cases[] = {
        {"Enter after the grace", keys::enter, false, false, 600, box_key::yes},
        {"Y", letter('Y'), false, false, 600, box_key::yes},
        {"N", letter('N'), false, false, 600, box_key::no},
        {"Escape", keys::escape, false, false, 600, box_key::no},
        {"Space presses the focused button", keys::space, false, false, 600, box_key::press_focused},
        {"Tab moves the focus", keys::tab, false, false, 600, box_key::pass},
        {"Right never moves the focus", keys::right, false, false, 600, box_key::ignore},
        {"Left", keys::left, false, false, 600, box_key::ignore},
        {"Up", keys::up, false, false, 600, box_key::ignore},
        {"Down", keys::down, false, false, 600, box_key::ignore},
        {"any other letter", letter('G'), false, false, 600, box_key::ignore},
        {"a printable key beyond the letters", static_cast<std::int16_t>(keys::printable_base + 'y'), false, false, 600,
         box_key::ignore},
        {"Y with Ctrl, Alt or Meta", letter('Y'), true, false, 600, box_key::ignore},
        {"Enter with Ctrl, Alt or Meta", keys::enter, true, false, 600, box_key::ignore},
        {"Enter in the first half second", keys::enter, false, false, 499, box_key::ignore},
        {"Space as the box shows", keys::space, false, false, 0, box_key::ignore},
        {"Escape in the first half second", keys::escape, false, false, 100, box_key::ignore},
        {"Enter just at the end of the grace", keys::enter, false, false, platform::box_grace_ms, box_key::yes},
        {"Space held from play", keys::space, false, true, 5000, box_key::ignore},
        {"Enter held from play", keys::enter, false, true, 5000, box_key::ignore},
    };
    // The row's description is printed on failure, since the key numbers alone would not tell
    // which rule broke.
    for (const auto& c : cases)
        EXPECT_EQ(platform::answer_for(c.key, c.shortcut_modifier, c.auto_repeat, c.ms_open), c.expected) << c.what;
}

}  // namespace
