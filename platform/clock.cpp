// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <memory>
#include <utility>

namespace platform {

namespace {
constexpr clock::nanoseconds ms_to_ns(int ms) { return static_cast<clock::nanoseconds>(ms) * 1'000'000; }
}  // namespace

clock::clock_timer::clock_timer(clock& owner, int interval_ms, std::function<void()> on_timer)
    : owner_(owner), on_timer_(std::move(on_timer)) {
    set_interval(interval_ms);
}

void clock::clock_timer::set_interval(int ms) {
    interval_ms_ = ms < 0 ? 0 : ms;
    due_ = owner_.now_ + ms_to_ns(interval_ms_);
}

void clock::clock_timer::fire_if_due(nanoseconds t) {
    if (interval_ms_ == 0 || due_ > t) return;
    // Advance before firing: the handler may set a new interval, which must stand.
    due_ += ms_to_ns(interval_ms_);
    if (due_ <= t) due_ = t + ms_to_ns(interval_ms_);
    ++fired_;
    on_timer_();
}

timer& clock::add(int interval_ms, std::function<void()> on_timer) {
    timers_.push_back(std::make_unique<clock_timer>(*this, interval_ms, std::move(on_timer)));
    return *timers_.back();
}

void clock::beat(nanoseconds t) {
    if (t > now_) now_ = t;
    if (held_) return;
    // Each timer is looked at when its turn comes, so one a handler stopped or
    // restarted earlier in this beat is judged on its new state; and a hold
    // that began inside a handler (the window minimised while the box stood
    // open) keeps the rest of the beat from firing.
    for (auto& each : timers_) {
        if (held_) return;
        each->fire_if_due(now_);
    }
}

}  // namespace platform
