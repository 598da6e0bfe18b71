// SPDX-License-Identifier: GPL-3.0-or-later
// The heartbeat clock: how often timers fire for their intervals, restarts,
// stops, holds and the order within one beat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"

namespace {

using platform::clock;

struct rate_case {
    int interval_ms;
    int beats;
    int expected_fires;
    friend void PrintTo(const rate_case& c, std::ostream* os) {
        *os << c.interval_ms << " ms over " << c.beats << " beats";
    }
};

class clock_rate : public testing::TestWithParam<rate_case> {};

TEST_P(clock_rate, fires_as_often_as_its_interval_allows_at_64_hz) {
    const auto c = GetParam();
    clock k;
    int fired = 0;
    k.add(c.interval_ms, [&] { ++fired; });
    for (int i = 1; i <= c.beats; ++i) k.beat(i * clock::beat_period);
    EXPECT_EQ(fired, c.expected_fires);
}

INSTANTIATE_TEST_SUITE_P(intervals, clock_rate,
                         testing::Values(rate_case{1, 64, 64},      // below one beat: once per beat
                                         rate_case{15, 64, 64},     // still below 15.625 ms
                                         rate_case{16, 64, 62},     // just above: now and then a beat is skipped
                                         rate_case{50, 64, 20},     // 20 a second
                                         rate_case{50, 640, 200},   // and no drift over ten seconds
                                         rate_case{1000, 63, 0},    // the first second is not over after 63 beats
                                         rate_case{1000, 64, 1},    // but is at the 64th
                                         rate_case{1000, 640, 10},  // once a second
                                         rate_case{0, 640, 0}));    // interval 0: stopped

TEST(clock, setting_an_interval_restarts_the_count_even_when_unchanged) {
    clock k;
    int fired = 0;
    auto& t = k.add(1000, [&] { ++fired; });
    k.beat(32 * clock::beat_period);  // half a second in
    t.set_interval(1000);             // due again 1 s from now
    k.beat(64 * clock::beat_period);
    EXPECT_EQ(fired, 0);
    k.beat(96 * clock::beat_period);
    EXPECT_EQ(fired, 1);
}

TEST(clock, a_stopped_timer_restarted_counts_from_the_restart) {
    clock k;
    int fired = 0;
    auto& t = k.add(50, [&] { ++fired; });
    t.set_interval(0);
    k.beat(10 * clock::beat_period);
    EXPECT_EQ(fired, 0);
    t.set_interval(50);  // due at 156.25 + 50 ms
    k.beat(13 * clock::beat_period);
    EXPECT_EQ(fired, 0);
    k.beat(14 * clock::beat_period);
    EXPECT_EQ(fired, 1);
}

TEST(clock, a_late_beat_fires_each_timer_once_and_restarts_it_from_now) {
    clock k;
    int fired = 0;
    k.add(50, [&] { ++fired; });
    k.beat(1'000'000'000);  // a whole second late: no burst of 20
    EXPECT_EQ(fired, 1);
    k.beat(1'000'000'000 + 3 * clock::beat_period);  // 46.9 ms later: not yet due again
    EXPECT_EQ(fired, 1);
    k.beat(1'000'000'000 + 4 * clock::beat_period);
    EXPECT_EQ(fired, 2);
}

TEST(clock, fires_due_timers_in_the_order_they_were_added_and_judges_each_in_its_turn) {
    clock k;
    std::vector<std::string> order;
    platform::timer* second = nullptr;
    platform::timer* third = nullptr;
    k.add(1, [&] {
        order.push_back("first");
        third->set_interval(0);  // stopped before its turn comes: it does not fire
    });
    second = &k.add(1, [&] { order.push_back("second"); });
    third = &k.add(1, [&] { order.push_back("third"); });
    k.beat(clock::beat_period);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    (void)second;
}

TEST(clock, a_held_clock_fires_nothing_and_resumes_without_a_burst) {
    clock k;
    int fast = 0;
    int slow = 0;
    k.add(1, [&] { ++fast; });
    k.add(1000, [&] { ++slow; });
    k.hold(true);
    for (int i = 1; i <= 640; ++i) k.beat(i * clock::beat_period);
    EXPECT_EQ(fast, 0);
    EXPECT_EQ(slow, 0);
    k.hold(false);
    k.beat(641 * clock::beat_period);
    EXPECT_EQ(fast, 1);
    EXPECT_EQ(slow, 1);
}

TEST(clock, a_handler_that_holds_the_clock_stops_the_rest_of_the_beat) {
    clock k;
    int later = 0;
    k.add(1, [&] { k.hold(true); });
    k.add(1, [&] { ++later; });
    k.beat(clock::beat_period);
    EXPECT_EQ(later, 0);
}

}  // namespace
