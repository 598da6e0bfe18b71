// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Help and About open. Left to itself a desktop puts them on the arena
// (centred on the game window they belong to) or one over the other
// (GNOME's window manager on X11 gives both the same first free place). On
// X11 a client may ask for a place, so there they open in a column to the
// right of the game window, level with its top, in the order they were
// made: neither covers the arena nor the other. Where the column would leave
// the screen, and on Wayland, where no client places itself, the desktop
// places them.

#include <optional>
#include <vector>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform::qt {

// The gap between the game window's frame and a form's, and between forms, px.
inline constexpr int form_gap_px = 8;

// Where the frame of a form of client size `size` stands, given the game
// window's frame, the frame's margins (which a form's frame shares: the same
// window manager draws both), the client sizes of the forms above it and the
// screen's available area; none if the column leaves that area.
std::optional<QPoint> form_place(QRect owner_frame, QMargins frame, const std::vector<QSize>& above, QSize size,
                                 QRect screen);

// Moves a form that is about to show for the first time to its place, on X11.
void place_beside_owner(QWidget& form);

}  // namespace platform::qt
