// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/heartbeat.h"

#include <cstdint>
#include <ctime>

#include <sys/timerfd.h>
#include <unistd.h>

namespace platform::qt {

namespace {
// Keeps a cycle going once start() has set the origin: arm() picks the next deadline and sets the
// timerfd, or the Qt timer where that fails, and either one expiring leads to beat(), which arms
// again. Deadlines and beat times count from started_; only the timerfd is given the clock's own
// time.
clock::nanoseconds monotonic_ns() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<clock::nanoseconds>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
}  // namespace

heartbeat::heartbeat(const platform::clock& timers, std::function<void(clock::nanoseconds)> on_beat)
    : on_beat_(std::move(on_beat)), pace_(timers) {
    timer_fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timer_fd_ >= 0) {
        fired_ = std::make_unique<QSocketNotifier>(timer_fd_, QSocketNotifier::Read);
        fired_->setEnabled(false);
        QObject::connect(fired_.get(), &QSocketNotifier::activated, fired_.get(), [this] {
            std::uint64_t expirations = 0;
            // Nothing to read: the beat was taken already (a spurious wake-up).
            if (::read(timer_fd_, &expirations, sizeof expirations) != sizeof expirations) return;
            beat();
        });
    }
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { beat(); });
}

heartbeat::~heartbeat() {
    // The notifier goes first, so that it never watches a closed descriptor.
    fired_.reset();
    if (timer_fd_ >= 0) ::close(timer_fd_);
}

clock::nanoseconds heartbeat::now() const { return monotonic_ns() - started_; }

void heartbeat::start() {
    started_ = monotonic_ns();
    if (fired_) fired_->setEnabled(true);
    arm();
}

void heartbeat::beat() {
    const clock::nanoseconds t = now();
    // Lateness is measured against the deadline just met, before arm() replaces it.
    pace_.beat(t, t - deadline_);
    on_beat_(t);
    // Armed only after the handler returns, so a slow handler loses beats instead of queueing
    // them.
    arm();
}

void heartbeat::set_rate(int beats_per_second) {
    rate_ = beats_per_second > 0 ? beats_per_second : 64;
    if (started_ != 0) arm();
}

// The next deadline after now; a beat that came late skips the deadlines it
// missed. A deadline is rounded up to the nanosecond, never down, so that
// k beats at a slower rate are never short of k beats of the game's time.
void heartbeat::arm() {
    constexpr clock::nanoseconds second = 1'000'000'000;
    const clock::nanoseconds t = now();
    const clock::nanoseconds k = t * rate_ / second + 1;
    deadline_ = (k * second + rate_ - 1) / rate_;
    if (timer_fd_ >= 0) {
        const clock::nanoseconds at = started_ + deadline_;
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(at / 1'000'000'000);
        when.it_value.tv_nsec = static_cast<long>(at % 1'000'000'000);
        if (::timerfd_settime(timer_fd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0) return;
    }
    const clock::nanoseconds wait_ns = deadline_ - t;
    timer_.start(static_cast<int>((wait_ns + 999'999) / 1'000'000));  // never before the deadline
}

}  // namespace platform::qt
