// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of one size that a Wayland compositor may maximise or make full
// screen all the same (weston's Super+Shift+M and Super+Shift+F do, whatever
// the window's maximum size). The compositor then ends a client whose next
// frame is not the size it was given, and paints the rest of a full screen
// red around one that stays small. So the window takes any size it is given
// and goes back to its own at once: its maximum size is lifted once it has
// taken its own size (after its show, and after each layout, where a message
// box fixes its size again), and the maximised or full-screen state is undone
// as soon as it comes; the compositor then gives the window back the size it
// had. Any other size the compositor gives (mutter's half-screen tiling) the
// window keeps until the compositor gives another: sent back at once, mutter
// tiles it again, four times a second.

class QString;
class QWidget;

namespace platform::qt {

// Whether a window's size is the compositor's to give on this Qt platform:
// on Wayland only. An X11 window manager honours a fixed size.
bool compositor_gives_the_size(const QString& platform_name);

// Keeps the window's own size, its minimum size once shown, from being
// maximised or made full screen, under any platform; for as long as the
// window lives.
void keep_own_size(QWidget& window);

// keep_own_size where the compositor gives the size; elsewhere nothing.
void keep_own_size_on_wayland(QWidget& window);

}  // namespace platform::qt
