// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title bars the game's windows ask for. The game is a fixed size, so
// there is nothing to maximise. On Wayland, where Qt 6.4 draws a title bar of
// its own with minimise and maximise whatever these ask, the game window,
// Help, About and the end-of-game box are frameless and draw own_title_bar
// instead.

#include <Qt>

namespace platform::qt {

// Help, About and the box: a title and a close button, nothing else.
constexpr Qt::WindowFlags close_button_only(Qt::WindowType kind) {
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

// The game window, an ordinary one that the desktop's window switcher
// (Alt+Tab) lists, can be minimised as well: an X11 window manager reads
// minimise as allowed only from the button's hint (GNOME's then offers
// neither Super+H nor its menu's Minimise without it), and a window the
// player cannot put away and get back by keyboard is in the way.
constexpr Qt::WindowFlags close_and_minimise() { return close_button_only(Qt::Window) | Qt::WindowMinimizeButtonHint; }

}  // namespace platform::qt
