// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks that the player's and the enemies' collision rules share: a
// coordinate outside the arena, a corner inside a block's cell, and two
// sprites meeting.

#include "core/game_state.h"
#include "platform/platform.h"

namespace core {

// A Left or Top beyond the outer road lines.
bool out_of_arena(float coordinate);

// A sprite's top-left corner strictly inside the cell: a corner on a road
// line is never inside one.
bool corner_in_cell(float left, float top, const block_rect& b);

// Whether the mover, just stepped, meets the other sprite: one of its vertical
// edges lies within the other's horizontal extent and one of its horizontal
// edges within the other's vertical extent, ends included. Not symmetric for
// sprites of different sizes.
bool sprites_meet(const platform::sprite& mover, const platform::sprite& other);

}  // namespace core
