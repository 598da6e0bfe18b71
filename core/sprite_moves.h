// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player and the enemies share: a step of 64 twips along a direction
// code, the direction an arrow key stands for, and the animation toggle.

#include <cstdint>

#include "platform/platform.h"

namespace core {

// Moves the sprite one step along direction 1..4; any other code moves nothing.
void step_along(platform::sprite& s, std::int16_t direction);

// The direction code of an arrow key's virtual code, or 0 for any other key.
std::int16_t arrow_direction(std::int16_t key);

// Flips the toggle and gives the frame it chose: 2 when it was 0, else 1.
int next_frame(std::int16_t& toggle);

}  // namespace core
