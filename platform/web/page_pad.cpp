// SPDX-License-Identifier: GPL-3.0-or-later
// The page's game controllers, as keys: page_library.js reads the browser's
// Gamepad API every animation frame while one is connected and hands over
// what it holds in the browser's standard layout; the same rules as the
// desktop's controllers (platform/common/pad_keys.h) make keys of it.

#include <emscripten/emscripten.h>

#include "platform/common/pad_keys.h"
#include "platform/web/page_input.h"

namespace {

// The buttons of the Gamepad API's standard layout, by their index.
struct standard_button {
    int index;
    platform::pad_button button;
};
constexpr standard_button standard[] = {
    {0, platform::pad_button::a},      {1, platform::pad_button::b},     {9, platform::pad_button::start},
    {12, platform::pad_button::up},    {13, platform::pad_button::down}, {14, platform::pad_button::left},
    {15, platform::pad_button::right},
};

}  // namespace

extern "C" {
// buttons: bit i set while button i of the standard layout is pressed; x, y
// the left stick (axes 0 and 1); box_open: the end-of-game dialog is open.
EMSCRIPTEN_KEEPALIVE void zorblat_pad(int buttons, double x, double y, double now_ms, int box_open) {
    static platform::web::page_input input;
    static platform::pad_keys keys(input);
    platform::pad_state state;
    for (const standard_button& s : standard) {
        if (buttons & (1 << s.index)) state.held |= platform::pad_bit(s.button);
    }
    state.x = static_cast<float>(x);
    state.y = static_cast<float>(y);
    keys.update(state, static_cast<long long>(now_ms), box_open != 0);
}
}
