// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fake/fake_input.h"

#include <string>

namespace fake {

namespace {

// The shortcut a key with Ctrl is written as, "Ctrl+P"; empty for any other key.
std::string shortcut_of(platform::key_press k) {
    const bool letter = k.key >= platform::keys::letter_a && k.key < platform::keys::letter_a + 26;
    if (k.shift != 2 || !letter) return {};
    return std::string("Ctrl+") + static_cast<char>('A' + (k.key - platform::keys::letter_a));
}

}  // namespace

void input::press(platform::device_action action, bool /*held*/) {
    const platform::key_press k = platform::key_for(action);
    const std::string shortcut = shortcut_of(k);
    if (!shortcut.empty()) {
        for (const auto& item : window_.items) {
            if (item->shortcut == shortcut) {
                item->click();
                return;
            }
        }
    }
    window_.key(k.key, k.shift);
}

}  // namespace fake
