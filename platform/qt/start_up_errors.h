// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player sees when the game cannot open a display. Without one, Qt
// ends the program with abort(): a core file where cores are kept, and the
// advice to reinstall. The game says instead, in one line, that no X11 or
// Wayland display could be opened, and exits with status 1.

namespace platform::qt {

// Call before the QApplication is made: Qt's platform messages are held
// back until platform_started(), and a fatal one ends the program as above.
void watch_platform_start();

// Call once the QApplication stands: the messages held back are printed as
// Qt would have printed them, and Qt's own handling of messages returns.
void platform_started();

}  // namespace platform::qt
