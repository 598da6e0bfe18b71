// SPDX-License-Identifier: GPL-3.0-or-later
// The heartbeat: at the deadlines of the 1/64 s grid, never before one.

#include <vector>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "platform/clock.h"
#include "platform/qt/heartbeat.h"

namespace {

TEST(heartbeat, comes_at_its_deadlines_never_before) {
    const platform::clock timers;
    std::vector<platform::clock::nanoseconds> beats;
    platform::qt::heartbeat heart(timers, [&](platform::clock::nanoseconds t) { beats.push_back(t); });
    heart.start();
    QElapsedTimer waited;
    waited.start();
    while (beats.size() < 40 && waited.elapsed() < 20'000) QTest::qWait(5);
    ASSERT_GE(beats.size(), 40U) << "the heartbeat stopped";
    constexpr auto period = platform::clock::beat_period;
    platform::clock::nanoseconds before = 0;
    for (const auto t : beats) {
        const auto deadline = (before / period + 1) * period;
        EXPECT_GE(t, deadline) << "a beat came before its deadline";
        before = t;
    }
    // On a loaded machine a beat may come late and the next skip a deadline,
    // but a heartbeat at 64 Hz gives 40 beats in far under 400 periods.
    EXPECT_LT(beats.back(), 400 * period);
}

}  // namespace
