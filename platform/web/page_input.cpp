// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_input.h"

#include <array>
#include <emscripten/emscripten.h>
#include <string>
#include <utility>

#include "platform/common/key_names.h"
#include "platform/web/page_library.h"

namespace platform::web {

void page_input::press(platform::device_action action, bool held) {
    const platform::key_press k = platform::key_for(action);
    const std::string name(platform::name_of_key(k.key));
    if (!name.empty()) zorblat_press_key(name.c_str(), k.shift, held ? 1 : 0);
}

std::optional<platform::device_action> action_named(std::string_view name) {
    using platform::device_action;
    static constexpr std::array<std::pair<std::string_view, device_action>, 7> names{{
        {"left", device_action::left},
        {"up", device_action::up},
        {"right", device_action::right},
        {"down", device_action::down},
        {"fire", device_action::fire},
        {"pause", device_action::pause},
        {"exit", device_action::exit},
    }};
    for (const auto& [n, action] : names) {
        if (n == name) return action;
    }
    return std::nullopt;
}

}  // namespace platform::web

extern "C" {
// A control of the page pressed (a touch pad's arrow, its fire button): the
// key its action stands for, as an event of its own.
EMSCRIPTEN_KEEPALIVE void zorblat_action(const char* name) {
    static platform::web::page_input input;
    if (const auto action = platform::web::action_named(name)) input.press(*action, false);
}
}
