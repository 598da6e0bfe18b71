// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one door through which Qt's events reach the game. Nothing passes while
// the end-of-game box is open or after the program has ended; a handler that
// ends the program unwinds to here, and the application is told to quit.

#include <functional>

#include "platform/platform.h"

namespace platform::qt {

class event_gate {
public:
    // Called once the program has ended, to close its windows and quit.
    explicit event_gate(std::function<void()> on_end) : on_end_(std::move(on_end)) {}

    template <typename Handler>
    void deliver(Handler&& handler) {
        if (ended_ || closed_) return;
        try {
            handler();
        } catch (const program_ended&) {
            end();
        }
    }

    void end() {
        if (ended_) return;
        ended_ = true;
        on_end_();
    }
    bool ended() const { return ended_; }
    // While closed (the box is open) events are dropped.
    void close(bool closed) { closed_ = closed; }

private:
    std::function<void()> on_end_;
    bool ended_ = false;
    bool closed_ = false;
};

}  // namespace platform::qt
