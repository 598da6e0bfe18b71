// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the player's sprite inside the arena, on the roads and off the enemies
// by undoing the step just taken.

#include "core/context.h"
#include "platform/platform.h"

namespace core {

// Whether the mover, just stepped, meets the other sprite: one of its vertical
// edges lies within the other's horizontal extent and one of its horizontal
// edges within the other's vertical extent, ends included. Not symmetric for
// sprites of different sizes.
bool sprites_meet(const platform::sprite& mover, const platform::sprite& other);

void collision(context& c);

}  // namespace core
