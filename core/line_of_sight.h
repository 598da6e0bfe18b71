// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether an enemy has the player in its line of fire: on the same road,
// heading towards the player. Exact float equality and strict comparisons:
// an enemy on the player's own spot has no line. Blocks in between do not
// matter. The enemy's sight fires on it, and the game's warning sounds on it.

#include <cstdint>

#include "core/arena.h"

namespace core {

constexpr bool in_line_of_fire(float enemy_left, float enemy_top, std::int16_t heading, float player_left,
                               float player_top) {
    if (enemy_left == player_left) {
        if (enemy_top > player_top && heading == dir_up) return true;
        if (enemy_top < player_top && heading == dir_down) return true;
    }
    if (enemy_top == player_top) {
        if (enemy_left > player_left && heading == dir_left) return true;
        if (enemy_left < player_left && heading == dir_right) return true;
    }
    return false;
}

}  // namespace core
