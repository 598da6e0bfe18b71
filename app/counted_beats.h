// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window between the game and the real one whose clock counts the real
// window's heartbeats instead of timing them: each is exactly 1/64 s of the
// game's time, and none passes while the real clock is held (the box open,
// the window minimised), as in the headless game. A game recorded, or played
// back, on counted beats runs headless to the very same state; on timed
// beats a late heartbeat would fire another set of timers than the file says.

#include <cstdint>
#include <functional>
#include <string>

#include "app/window_between.h"
#include "platform/clock.h"
#include "platform/common/beat_count.h"
#include "platform/platform.h"

namespace app {

class counted_beats final : public window_between {
public:
    explicit counted_beats(platform::window& inner) : window_between(inner) {}

    // Each real heartbeat runs on_heartbeat instead of a beat of the game's
    // clock; it calls beat() for the beats it wants.
    void drive(std::function<void()> on_heartbeat) { driver_ = std::move(on_heartbeat); }
    // One beat of the game's clock.
    void beat() { clock_.beat(beats_.next()); }

    platform::timer& add_timer(int interval_ms, std::function<void()> on_timer) override;

private:
    platform::clock clock_;
    platform::beat_count beats_;
    bool heartbeat_added_ = false;
    std::function<void()> driver_;
};

}  // namespace app
