// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in the terminal, kill) end
// the game as they would any program, with the usual status for the signal,
// but only after its last words: what it holds and has not written yet (the
// event a recording has under way). The handler only notes the signal; the
// event loop does the rest between two events, where what is pending is
// whole, or while the end-of-game box is open. Until the loop runs, a signal
// ends the program at once, removing the file a failed start names.
//
// SIGPIPE and SIGXFSZ never end the program: a write that fails says why.

#include <functional>

namespace platform::qt {

// Call first of all.
void ignore_write_signals();
// Call first of all: a signal before the event loop runs ends at once.
void catch_ending_signals();
// Call once the QApplication stands; last_words runs before the end.
void end_on_signals_after(std::function<void()> last_words);

}  // namespace platform::qt
