// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A device's actions in the page: each as the key it stands for, which the
// page takes as it takes the keyboard's (page_library.js), a moment later.
// The page's own controls (the touch pad) name their action in words.

#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace platform::web {

class page_input final : public platform::input {
public:
    void press(platform::device_action action, bool held) override;
};

// The action a control of the page names: "left", "up", "right", "down", "fire", "pause", "exit".
std::optional<platform::device_action> action_named(std::string_view name);

}  // namespace platform::web
