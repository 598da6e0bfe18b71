// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace of the clock, for measuring: how late each heartbeat comes after
// its deadline and how often each timer fires. Silent unless Qt's logging
// rules enable the category, e.g. QT_LOGGING_RULES="zorblat.pace.debug=true";
// then it writes one line to standard error every five seconds.

#include <array>
#include <cstdint>

#include <QLoggingCategory>

#include "platform/clock.h"

Q_DECLARE_LOGGING_CATEGORY(zorblat_pace)

namespace platform::qt {

class pace_log {
public:
    explicit pace_log(const platform::clock& timers) : timers_(timers) {}
    // A beat that came `late` nanoseconds after its deadline, at time `now`.
    void beat(clock::nanoseconds now, clock::nanoseconds late);

private:
    void report(clock::nanoseconds now);

    static constexpr clock::nanoseconds period = 5'000'000'000;
    const platform::clock& timers_;
    // Lateness in tenths of a millisecond, up to 25.5 ms: a histogram needs no allocation.
    std::array<std::uint32_t, 256> lateness_{};
    std::uint32_t beats_ = 0;
    clock::nanoseconds max_late_ = 0;
    clock::nanoseconds since_ = 0;
    std::array<long long, 6> fired_before_{};
};

}  // namespace platform::qt
