// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player sees when the game cannot start. Without a display, Qt ends
// the program with abort(): a core file where cores are kept, and the advice
// to reinstall. The game says instead, in one line, that no X11 or Wayland
// display could be opened, and exits with status 1; or, where the platform
// asked for (QT_QPA_PLATFORM, -platform) has no plugin, names it with the
// platforms Qt has, in one line, status 1. A thread, descriptors or
// memory that run short are said as such, in one line, status 1. A start that fails
// leaves no file behind: the recording it created is removed.

#include <string>

namespace platform::qt {

// The file a start that fails removes, until start_succeeded().
void remove_if_start_fails(const std::string& path);
void start_succeeded();
// Removes it now, if there is one; async-signal-safe.
void remove_failed_start_file();

// Descriptors the game opens as it starts and plays: the display's
// connection, the event loop's wake-ups, the heartbeat's timer, the session
// and accessibility buses, fonts and pictures as they are read. Fewer end the
// start in GLib's abort or a display that "cannot be opened".
inline constexpr int free_descriptors_needed = 16;
// Call before the QApplication is made: too few free descriptors end the
// start with one line that says so, status 1.
void check_free_descriptors();

// Call before the QApplication is made: Qt's platform messages are held
// back until platform_started(), and a fatal one ends the program as above.
void watch_platform_start();

// Call once the QApplication stands: the messages held back are printed as
// Qt would have printed them, and Qt's own handling of messages returns,
// but for a fatal message (the Wayland compositor gone), which runs
// last_words first.
void platform_started(void (*last_words)() = nullptr);

}  // namespace platform::qt
