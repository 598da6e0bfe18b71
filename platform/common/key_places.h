// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places on a keyboard a player may choose for an action, named as a web
// page names them (KeyboardEvent.code: "KeyW" is the key where a US keyboard
// has W, whatever the layout prints on it). The desktop knows a place by its
// X11 key code (the kernel's code + 8, which Qt gives as the native scan code
// under X11 and Wayland alike), so one name means one place on both.

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

struct key_place {
    std::string_view code;     // KeyboardEvent.code
    std::uint8_t x11_keycode;  // the kernel's key code + 8
    std::string_view us_name;  // what a US keyboard prints there: the name until the layout's is known
};

// Every place that can be chosen, the letters, digits, arrows and the rest of
// a plain keyboard, never one that opens a menu (Alt) or that the desktop keeps.
std::span<const key_place> key_places();

// The place of that code, or null.
const key_place* place_of_code(std::string_view code);
// The place of that X11 key code, or null.
const key_place* place_of_x11(int keycode);

}  // namespace platform
