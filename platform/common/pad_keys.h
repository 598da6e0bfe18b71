// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game controller as keys, the same on every front end: the D-pad and the
// left stick are the arrows, A fires, Start pauses; while the end-of-game box
// is open A answers Yes and B No. A button held down repeats as a held key
// does, so the player walks by holding a direction as by holding an arrow.
// The front end reads the controller's state as often as it likes and hands
// it over with the time; the presses go to a platform::input.

#include <cstdint>

#include "platform/platform.h"

namespace platform {

enum class pad_button : std::uint8_t { up, down, left, right, a, b, start };

constexpr std::uint8_t pad_bit(pad_button b) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(b)); }

// What the controller holds now: a bit (pad_bit) for each button held, and
// the left stick, each axis from -1 to 1 (right and down positive).
struct pad_state {
    std::uint8_t held = 0;
    float x = 0;
    float y = 0;
};

// The X server's own key repeat, which the desktop's keyboard has unless the
// player changed it: 660 ms before the first repeat, then 25 a second.
inline constexpr long long pad_repeat_delay_ms = 660;
inline constexpr long long pad_repeat_interval_ms = 40;

// The stick counts as a direction once pushed past half its travel, and
// stays that direction until it comes back inside a third: a resting stick
// drifts a little, and a stick held at the edge must not flicker.
inline constexpr float pad_dead_zone = 0.5F;
inline constexpr float pad_let_go = 1.0F / 3.0F;

class pad_keys {
public:
    explicit pad_keys(input& to) : to_(to) {}
    // The controller as it is at now_ms (any steady clock in milliseconds);
    // box_open: the end-of-game box has the keys.
    void update(const pad_state& now, long long now_ms, bool box_open);

private:
    std::uint8_t with_stick(const pad_state& now);

    input& to_;
    std::uint8_t held_ = 0;
    std::uint8_t stick_ = 0;  // the direction the stick stands for, a pad_bit, or 0
    int repeating_ = -1;      // the button that repeats, the last pressed of those held
    long long next_repeat_ms_ = 0;
};

}  // namespace platform
