// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 64 Hz heartbeat: a single-shot precise timer re-armed to the next
// deadline k x 15.625 ms on a monotonic clock, so the beats never drift.

#include <functional>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/clock.h"
#include "platform/qt/pace_log.h"

namespace platform::qt {

class heartbeat {
public:
    // on_beat gets the time of the beat in nanoseconds since start(); the
    // pace of the timers is logged on request (pace_log.h).
    heartbeat(const platform::clock& timers, std::function<void(clock::nanoseconds)> on_beat);
    void start();
    clock::nanoseconds now() const { return elapsed_.nsecsElapsed(); }

private:
    void beat();
    void arm();

    std::function<void(clock::nanoseconds)> on_beat_;
    pace_log pace_;
    clock::nanoseconds deadline_ = 0;
    QElapsedTimer elapsed_;
    QTimer timer_;
};

}  // namespace platform::qt
