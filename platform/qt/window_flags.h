// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title bar every window of the game asks for: a title and a close
// button, nothing else. The game is a fixed size, so there is nothing to
// maximise. On Wayland, where Qt 6.4 draws a title bar of its own with
// minimise and maximise whatever these ask, the game window, Help, About and
// the end-of-game box are frameless and draw own_title_bar instead.

#include <Qt>

namespace platform::qt {

constexpr Qt::WindowFlags close_button_only(Qt::WindowType kind) {
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

}  // namespace platform::qt
