// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's session bus serves the accessibility bus and desktop
// integration; Qt connects to it while the first widgets are made and waits
// for its answers without end. A bus that accepts and never answers (a
// stopped or wedged daemon) would then keep the window from ever showing.
// Before Qt starts, the game greets the bus once with a short deadline; a bus
// that stays silent is left out for this run, with one line saying so.
// Where there is no session bus at all (no address, no bus socket in
// XDG_RUNTIME_DIR), the game runs without one: the bus library would
// otherwise start a bus daemon of its own that stays after the game ends.

namespace platform::qt {

// Milliseconds the session bus has to answer a greeting.
inline constexpr int session_bus_patience_ms = 1000;

// Call before the QApplication is made.
void leave_out_a_silent_session_bus();

}  // namespace platform::qt
