// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Title bars on Wayland. Every window of the game draws its own there
// (own_title_bar), so Qt's are never shown; but Qt 6.4's Wayland client, to
// learn whether it could draw one, loads its EGL buffer plugin as the first
// window shows, and with it Mesa's GL stack (with LLVM where the GL is
// software): some 50 MB resident for a window that draws by raster into
// shared memory. With Qt's title bars turned off it never asks. A player who
// sets QT_WAYLAND_DISABLE_WINDOWDECORATION keeps their own choice; other
// platforms ignore it.

#include <QtGlobal>

namespace platform::qt {

// Call before the QApplication is made.
inline void draw_no_wayland_title_bars_of_qts() {
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

}  // namespace platform::qt
