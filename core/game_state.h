// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every variable of one game window, zero when the window is created.
// All fields are 16-bit signed like the game's own integers; positions are in
// twips (15 to a pixel at 96 dpi), origin at the top-left of the client area.
// Flags hold -1 for true and 0 for false; the two move requests hold 1 while a
// step is pending and 0 otherwise.

#include <array>
#include <cstdint>

namespace core {

struct bullet_state {
    std::int16_t x = 0;  // centre of the ring
    std::int16_t y = 0;
    std::int16_t direction = 0;
    std::int16_t active = 0;              // -1 while flying
    std::array<std::int16_t, 8> dot_x{};  // ring drawn now
    std::array<std::int16_t, 8> dot_y{};
    std::array<std::int16_t, 8> old_dot_x{};  // ring drawn one step earlier, erased next
    std::array<std::int16_t, 8> old_dot_y{};
};

struct enemy_state {
    std::int16_t alive = 0;  // -1 while roaming, 0 once captured
    std::int16_t left = 0;   // sprite position, sampled
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    std::int16_t prev_left = 0;  // position before the current step
    std::int16_t prev_top = 0;
    std::int16_t direction = 0;
    std::int16_t moved = 0;         // -1: stepped since the last idle tick
    std::int16_t move_request = 0;  // 1 while a step is pending
    std::int16_t frame_toggle = 0;
};

// One cell between the roads; a sprite's top-left corner may not lie strictly inside.
struct block_rect {
    std::int16_t x1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y1 = 0;
    std::int16_t y2 = 0;
};

struct game_state {
    std::array<bullet_state, 4> bullets{};  // 0..2 the enemies', 3 the player's
    std::array<enemy_state, 3> enemies{};
    std::int16_t player_moved = 0;
    std::int16_t cur_key = 0;
    std::int16_t prev_key = 0;
    std::int16_t player_prev_top = 0;
    std::int16_t player_prev_left = 0;
    std::int16_t player_move_request = 0;
    std::int16_t player_facing = 0;
    std::int16_t captured_count = 0;
    std::int16_t hit_points = 0;
    std::array<block_rect, 9> blocks{};
    // The player's animation toggle: kept from call to call and game to game, never reset.
    std::int16_t player_frame_toggle = 0;
};

}  // namespace core
