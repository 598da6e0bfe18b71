// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed geometry and codes of the arena, in twips.

#include <array>
#include <cstdint>

#include "core/game_state.h"
#include "platform/platform.h"

namespace core {

inline constexpr std::int16_t flag_true = -1;
inline constexpr std::int16_t flag_false = 0;

// Direction codes shared by the player's facing, enemy headings and bullets.
inline constexpr std::int16_t dir_up = 1;
inline constexpr std::int16_t dir_down = 2;
inline constexpr std::int16_t dir_left = 3;
inline constexpr std::int16_t dir_right = 4;

// Virtual key codes the game reacts to, as the platform delivers them.
inline constexpr std::int16_t vk_left = platform::keys::left;
inline constexpr std::int16_t vk_up = platform::keys::up;
inline constexpr std::int16_t vk_right = platform::keys::right;
inline constexpr std::int16_t vk_down = platform::keys::down;
inline constexpr std::int16_t vk_space = platform::keys::space;
inline constexpr std::int16_t vk_escape = platform::keys::escape;

// The four road lines in x and in y, 1024 apart; the outer two bound every sprite.
inline constexpr std::array<std::int16_t, 4> road_lines{512, 1536, 2560, 3584};
inline constexpr std::int16_t arena_min = 512;
inline constexpr std::int16_t arena_max = 3584;
inline constexpr std::int16_t step = 64;         // one sprite step; 16 from road to road
inline constexpr std::int16_t flight_step = 15;  // one bullet step per tick
inline constexpr std::int16_t dot_offset = 15;
inline constexpr std::int16_t flight_min = 542;  // a bullet centre keeps flying in 542..4056
inline constexpr std::int16_t flight_max = 4056;

inline constexpr std::int16_t frame_low = 502;  // the blue square around the arena
inline constexpr std::int16_t frame_high = 4096;
inline constexpr std::int16_t capture_cell_left = 4352;
inline constexpr std::int16_t capture_cell_right = 4864;
inline constexpr std::array<std::int16_t, 3> capture_cell_tops{1024, 2048, 3072};
inline constexpr std::int16_t capture_cell_size = 512;
inline constexpr std::int16_t captured_left = 4372;
inline constexpr std::int16_t captured_top_step = 1034;  // Top of the n-th capture: n x 1034
inline constexpr std::int16_t parked = -15;              // where a bullet that hit waits
inline constexpr std::int16_t captures_to_win = 3;

inline constexpr std::int16_t player_start_left = 512;
inline constexpr std::int16_t player_start_top = 512;
struct start_corner {
    std::int16_t left;
    std::int16_t top;
};
inline constexpr std::array<start_corner, 3> enemy_starts{{{3584, 3584}, {512, 3584}, {3584, 512}}};

using platform::rgb;
inline constexpr rgb background_colour{0, 100, 100};
inline constexpr rgb line_colour{0, 0, 255};
inline constexpr rgb bullet_colour{255, 255, 255};

// Timer periods in milliseconds.
inline constexpr int timer1_interval = 1000;
inline constexpr int timer2_interval = 50;
inline constexpr int timer3_interval = 1;
inline constexpr int timer4_interval = 1000;
inline constexpr int timer5_interval = 1;
inline constexpr int timer6_interval = 1;

// The nine cells between the roads, row by row: cell k spans column k mod 3 and row k div 3.
constexpr std::array<block_rect, 9> block_cells() {
    std::array<block_rect, 9> cells{};
    for (int k = 0; k < 9; ++k) {
        const int column = k % 3;
        const int row = k / 3;
        cells[k] = block_rect{road_lines[column], road_lines[column + 1], road_lines[row], road_lines[row + 1]};
    }
    return cells;
}

}  // namespace core
