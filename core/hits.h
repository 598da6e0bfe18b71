// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the bullets strike: the enemy bullets the player, the player's bullet
// the enemies. Both checks rewrite their label on every call and may end the
// game from inside the handler that made them.

#include <cstdint>

#include "core/context.h"

namespace core {

void user_bulletcollision(context& c);
// Refreshes enemy i's sampled rectangle; the previous corner becomes prev_left, prev_top.
void ai_getcoords(context& c, std::int16_t i);
void ai_bulletcollision(context& c, std::int16_t i);

}  // namespace core
