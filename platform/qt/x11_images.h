// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window's pictures reach an X server. Qt sends them through shared
// memory (MIT-SHM) by default, and then waits for a round trip to the server
// before every paint, so as not to draw into memory the server may still be
// reading. The game repaints a few rectangles of some dozen pixels 64 times a
// second: writing them down the socket is cheaper than that wait. A player
// who sets QT_XCB_NO_MITSHM keeps their own choice; other platforms ignore it.

#include <QtGlobal>

namespace platform::qt {

// Call before the QApplication is made.
inline void send_pictures_through_the_socket() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace platform::qt
