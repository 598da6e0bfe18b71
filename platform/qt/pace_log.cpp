// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/pace_log.h"

#include <algorithm>

// Sorts heartbeats by lateness and, once a span of at least five seconds has passed, writes one
// debug line and starts the tallies afresh. beat() gathers and decides when; report() does the
// arithmetic. The clock's timer counts are not reset here, so each report subtracts those the last
// one stored.
Q_LOGGING_CATEGORY(zorblat_pace, "zorblat.pace", QtInfoMsg)

namespace platform::qt {

void pace_log::beat(clock::nanoseconds now, clock::nanoseconds late) {
    if (!zorblat_pace().isDebugEnabled()) return;
    // An early beat lands in bucket 0 and a very late one in 255; 2,340,000 ns falls in bucket 23.
    const auto bucket = std::clamp<clock::nanoseconds>(late / 100'000, 0, 255);
    ++lateness_[static_cast<std::size_t>(bucket)];
    ++beats_;
    max_late_ = std::max(max_late_, late);
    if (now - since_ >= period) report(now);
}

void pace_log::report(clock::nanoseconds now) {
    auto percentile = [&](double p) {
        // With p below 1, wanted stays below the beat count, so some bucket passes it: of 300
        // beats, the median is the bucket holding the 151st.
        const auto wanted = static_cast<std::uint32_t>(p * beats_);
        std::uint32_t seen = 0;
        for (std::size_t b = 0; b < lateness_.size(); ++b) {
            seen += lateness_[b];
            if (seen > wanted) return static_cast<double>(b) / 10.0;
        }
        return 25.5;
    };
    const double seconds = static_cast<double>(now - since_) / 1e9;
    std::array<double, 6> rates{};
    for (std::size_t k = 0; k < rates.size() && k < timers_.size(); ++k) {
        rates[k] = static_cast<double>(timers_.fired(k) - fired_before_[k]) / seconds;
        fired_before_[k] = timers_.fired(k);
    }
    qCDebug(zorblat_pace,
            "pace: %.2f s, %.1f beats/s, timers/s %.1f %.1f %.1f %.1f %.1f %.1f, "
            "lateness ms median %.1f p99 %.1f max %.2f",
            seconds, beats_ / seconds, rates[0], rates[1], rates[2], rates[3], rates[4], rates[5], percentile(0.5),
            percentile(0.99), static_cast<double>(max_late_) / 1e6);
    lateness_.fill(0);
    beats_ = 0;
    max_late_ = 0;
    since_ = now;
}

}  // namespace platform::qt
