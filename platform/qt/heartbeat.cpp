// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/heartbeat.h"

namespace platform::qt {

heartbeat::heartbeat(const platform::clock& timers, std::function<void(clock::nanoseconds)> on_beat)
    : on_beat_(std::move(on_beat)), pace_(timers) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { beat(); });
}

void heartbeat::start() {
    elapsed_.start();
    arm();
}

void heartbeat::beat() {
    const clock::nanoseconds t = now();
    pace_.beat(t, t - deadline_);
    on_beat_(t);
    arm();
}

// The next deadline after now; a beat that came late skips the deadlines it missed.
void heartbeat::arm() {
    const clock::nanoseconds t = now();
    deadline_ = (t / clock::beat_period + 1) * clock::beat_period;
    const clock::nanoseconds wait_ns = deadline_ - t;
    timer_.start(static_cast<int>((wait_ns + 999'999) / 1'000'000));  // never before the deadline
}

}  // namespace platform::qt
