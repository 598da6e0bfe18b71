#include "platform/qt/heartbeat.h"

namespace platform::qt {

heartbeat::heartbeat(std::function<void(clock::nanoseconds)> on_beat) : on_beat_(std::move(on_beat)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { beat(); });
}

void heartbeat::start() {
    elapsed_.start();
    arm();
}

void heartbeat::beat() {
    on_beat_(now());
    arm();
}

// The next deadline after now; a beat that came late skips the deadlines it missed.
void heartbeat::arm() {
    const clock::nanoseconds t = now();
    const clock::nanoseconds next = (t / clock::beat_period + 1) * clock::beat_period;
    const clock::nanoseconds wait_ns = next - t;
    timer_.start(static_cast<int>((wait_ns + 999'999) / 1'000'000));  // never before the deadline
}

}  // namespace platform::qt
