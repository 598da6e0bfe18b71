// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one door through which a front end's events reach the game. Nothing
// passes while the end-of-game box is open or after the program has ended.
// A handler that ends the program either throws program_ended, which unwinds
// to here and ends the gate, or (where there is no C++ exception to catch,
// as in a web page) ends the gate itself and unwinds past it.

#include <functional>
#include <utility>

#include "platform/platform.h"

namespace platform {

class event_gate {
public:
    // Called once the program has ended, to close its windows and quit.
    explicit event_gate(std::function<void()> on_end) : on_end_(std::move(on_end)) {}

    // Whether the handler ran to its end.
    template <typename Handler>
    bool deliver(Handler&& handler) {
        if (ended_ || closed_) return false;
        try {
            handler();
        } catch (const program_ended&) {
            end();
            return false;
        }
        return !ended_;
    }

    void end() {
        if (ended_) return;
        ended_ = true;
        on_end_();
    }
    bool ended() const { return ended_; }
    // While closed (the box is open) events are dropped.
    void close(bool closed) { closed_ = closed; }
    bool closed() const { return closed_; }

private:
    std::function<void()> on_end_;
    bool ended_ = false;
    bool closed_ = false;
};

}  // namespace platform
