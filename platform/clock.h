// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's six timers as data, driven by one heartbeat of 64 Hz.
//
// On each beat every due timer fires once, in the order the timers were added.
// A timer is due when its due time is at or before the beat's time; firing
// advances the due time by the interval, and a timer still behind after that
// restarts from now, so a late heartbeat never bursts. An interval below one
// beat therefore fires once per beat. While held, beats fire nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace platform {

class clock {
public:
    using nanoseconds = std::int64_t;
    static constexpr nanoseconds beat_period = 15'625'000;  // 1/64 s

    // The timer stays valid for the clock's life.
    timer& add(int interval_ms, std::function<void()> on_timer);
    std::size_t size() const { return timers_.size(); }
    // How often timer k (in the order added) has fired: for measuring the pace.
    long long fired(std::size_t k) const { return timers_[k]->fired(); }

    // Fires every due timer at time t, which must not go back.
    void beat(nanoseconds t);
    nanoseconds now() const { return now_; }
    void hold(bool held) { held_ = held; }

private:
    class clock_timer final : public timer {
    public:
        clock_timer(clock& owner, int interval_ms, std::function<void()> on_timer);
        void set_interval(int ms) override;
        int interval() const override { return interval_ms_; }
        // Fires once if due at t.
        void fire_if_due(nanoseconds t);
        long long fired() const { return fired_; }

    private:
        clock& owner_;
        int interval_ms_ = 0;
        nanoseconds due_ = 0;
        long long fired_ = 0;
        std::function<void()> on_timer_;
    };

    std::vector<std::unique_ptr<clock_timer>> timers_;
    nanoseconds now_ = 0;
    bool held_ = false;
};

}  // namespace platform
