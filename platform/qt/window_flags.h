// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title bar every window of the game asks for: a title and a close
// button, nothing else. The game is a fixed size, so there is nothing to
// maximise; where Qt draws the title bar itself (on Wayland compositors that
// draw none, as GNOME's and weston do) it would otherwise offer minimise and
// maximise, and a fixed-size window that asks to be maximised there is ended
// by the compositor.

#include <Qt>

namespace platform::qt {

constexpr Qt::WindowFlags close_button_only(Qt::WindowType kind) {
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

}  // namespace platform::qt
