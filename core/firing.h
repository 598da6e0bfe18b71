// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Launching bullets. Every shooter owns one bullet: enemy i fires bullet i, the
// player bullet 3. A launch while that bullet flies is dropped; a launch draws
// and moves nothing, the bullet's first step comes with the next bullet tick.

#include <cstdint>

#include "core/context.h"

namespace core {

inline constexpr int player_bullet = 3;

// The player's bullet, in the direction the player faces.
void bulletactivate(context& c);
// Enemy i's bullet, along its heading.
void ai_bulletactivate(context& c, std::int16_t i);

}  // namespace core
