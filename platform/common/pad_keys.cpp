// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/pad_keys.h"

#include <cmath>
#include <optional>

namespace platform {

namespace {

constexpr int button_count = 7;

// What a button asks for. B means nothing in play: a way out of the game
// under the thumb would end it by a slip.
std::optional<device_action> action_of(int button, bool box_open) {
    switch (static_cast<pad_button>(button)) {
        case pad_button::up: return box_open ? std::nullopt : std::optional(device_action::up);
        case pad_button::down: return box_open ? std::nullopt : std::optional(device_action::down);
        case pad_button::left: return box_open ? std::nullopt : std::optional(device_action::left);
        case pad_button::right: return box_open ? std::nullopt : std::optional(device_action::right);
        case pad_button::a: return box_open ? device_action::yes : device_action::fire;
        case pad_button::b: return box_open ? std::optional(device_action::no) : std::nullopt;
        case pad_button::start: return box_open ? std::nullopt : std::optional(device_action::pause);
    }
    return std::nullopt;
}

// Pause is a toggle: repeated, it would flicker on and off.
bool repeats(int button) { return static_cast<pad_button>(button) != pad_button::start; }

}  // namespace

std::uint8_t pad_keys::with_stick(const pad_state& now) {
    const float ax = std::fabs(now.x);
    const float ay = std::fabs(now.y);
    // The stick keeps its direction while it still leans that way.
    const bool keeps = (stick_ == pad_bit(pad_button::left) && -now.x > pad_let_go) ||
                       (stick_ == pad_bit(pad_button::right) && now.x > pad_let_go) ||
                       (stick_ == pad_bit(pad_button::up) && -now.y > pad_let_go) ||
                       (stick_ == pad_bit(pad_button::down) && now.y > pad_let_go);
    if (!keeps) {
        stick_ = 0;
        // One direction at a time, the one the stick leans most.
        if (ax >= pad_dead_zone && ax >= ay) {
            stick_ = pad_bit(now.x < 0 ? pad_button::left : pad_button::right);
        } else if (ay >= pad_dead_zone) {
            stick_ = pad_bit(now.y < 0 ? pad_button::up : pad_button::down);
        }
    }
    return static_cast<std::uint8_t>(now.held | stick_);
}

void pad_keys::update(const pad_state& now, long long now_ms, bool box_open) {
    const std::uint8_t held = with_stick(now);
    const std::uint8_t pressed = held & static_cast<std::uint8_t>(~held_);
    held_ = held;
    if (repeating_ >= 0 && (held & (1U << repeating_)) == 0) repeating_ = -1;
    for (int b = 0; b < button_count; ++b) {
        if ((pressed & (1U << b)) == 0) continue;
        if (const auto action = action_of(b, box_open)) to_.press(*action, false);
        if (repeats(b)) {
            repeating_ = b;
            next_repeat_ms_ = now_ms + pad_repeat_delay_ms;
        }
    }
    if (repeating_ < 0 || pressed != 0 || now_ms < next_repeat_ms_) return;
    if (const auto action = action_of(repeating_, box_open)) to_.press(*action, true);
    // Read late, the repeats go on from now rather than catching up.
    next_repeat_ms_ += pad_repeat_interval_ms;
    if (next_repeat_ms_ <= now_ms) next_repeat_ms_ = now_ms + pad_repeat_interval_ms;
}

}  // namespace platform
