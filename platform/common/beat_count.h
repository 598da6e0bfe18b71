// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Heartbeats counted rather than timed: each is exactly 1/64 s of the game's
// clock, so that a game recorded on them replays headless to the same state.

#include "platform/clock.h"

namespace platform {

class beat_count {
public:
    // The clock's time at the next beat.
    clock::nanoseconds next() {
        ++beats_;
        return beats_ * clock::beat_period;
    }
    long long beats() const { return beats_; }

private:
    long long beats_ = 0;
};

}  // namespace platform
