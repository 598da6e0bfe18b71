// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A device's actions on the fake window, for a test to inject: each as the
// key it stands for would reach the game from the keyboard.

#include "platform/fake/fake_platform.h"
#include "platform/platform.h"

namespace fake {

class input final : public platform::input {
public:
    explicit input(window& w) : window_(w) {}
    // A key that is a menu's shortcut clicks its item, as a toolkit's menu
    // takes it; any other goes to the key handler, held or not (the game
    // takes a repeat as a press).
    void press(platform::device_action action, bool held) override;

private:
    window& window_;
};

}  // namespace fake
