// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 64 Hz heartbeat: a single-shot timer re-armed to the next deadline
// k x 15.625 ms on the monotonic clock, so the beats never drift. A slower
// game beats fewer times a second, at deadlines k / rate s.
//
// The deadline is kept to the nanosecond by a timerfd on CLOCK_MONOTONIC,
// armed at the absolute deadline and watched by the event loop: a Qt timer
// counts in whole milliseconds, and one rounded up to the next millisecond
// made every beat a millisecond late in the median. Where no timerfd can be
// had, a precise Qt timer stands in, rounded up as before. Neither spins.

#include <functional>
#include <memory>

#include <QSocketNotifier>
#include <QTimer>

#include "platform/clock.h"
#include "platform/qt/pace_log.h"

namespace platform::qt {

class heartbeat {
public:
    // on_beat gets the time of the beat in nanoseconds since start(); the
    // pace of the timers is logged on request (pace_log.h).
    heartbeat(const platform::clock& timers, std::function<void(clock::nanoseconds)> on_beat);
    ~heartbeat();
    heartbeat(const heartbeat&) = delete;
    heartbeat& operator=(const heartbeat&) = delete;
    void start();
    clock::nanoseconds now() const;
    // Beats a second from the next deadline on; 64 at first.
    void set_rate(int beats_per_second);
    int rate() const { return rate_; }
    bool started() const { return started_ != 0; }

private:
    void beat();
    void arm();

    std::function<void(clock::nanoseconds)> on_beat_;
    pace_log pace_;
    clock::nanoseconds started_ = 0;   // CLOCK_MONOTONIC at start()
    clock::nanoseconds deadline_ = 0;  // since start()
    int rate_ = 64;
    int timer_fd_ = -1;
    std::unique_ptr<QSocketNotifier> fired_;
    QTimer timer_;  // where there is no timerfd
};

}  // namespace platform::qt
