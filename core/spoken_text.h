// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words a screen reader says for the labels and for what happens in
// play. The labels show bare numbers (" 512, 512", " 0/3"); a player who
// cannot see them hears what each number is, and a position as a place on
// the roads ("column 1, row 2") rather than in twips. Made from a label's
// caption as label_text writes it and the state as it stands, so that they
// are only ever built when asked for.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "platform/platform.h"

namespace core {

// A sprite's Left and Top on the roads: "column 1, row 1", "between columns
// 1 and 2, row 4". Roads are numbered from 1, left to right and top to bottom.
std::string road_place(float left, float top);
// "up", "down", "left", "right"; empty for no direction.
std::string_view direction_word(std::int16_t direction);

// " 512, 512" and facing down -> "Player at column 1, row 1, facing down"
std::string player_spoken(std::string_view caption, std::int16_t facing);
// Enemy i (0..2) is heard as "Enemy 1" to "Enemy 3": "Enemy 2 at column 4,
// row 1, heading left"; once captured, wherever its label says it is:
// "Enemy 2 captured".
std::string enemy_spoken(int i, std::string_view caption, const enemy_state& enemy);
// "HitPoint:  3" -> "Hit points 3"
std::string hit_points_spoken(std::string_view caption);
// " 0/3" -> "Captured 0 of 3"; after a capture, naming the enemy taken (0..2):
// " 1/3" -> "Enemy 2 captured, 2 left".
std::string captured_spoken(std::string_view caption, int last_captured = -1);
// The enemy (0..2) that the latest capture took, -1 for none: the capture
// puts it into the cell the count names.
int last_captured(const game_state& state, const std::array<platform::sprite*, 3>& enemies);

// Where am I, in one line: the player's place and facing, each free enemy
// from the player in whole roads, the hit points and the captures, in as few
// words as tell them: "Column 1 row 1 down. Enemy 2: 3 down, facing you. ... 3 hits, 0 taken."
std::string where_spoken(const game_state& state, const platform::sprite& player,
                         const std::array<platform::sprite*, 3>& enemies);

// The end-of-game box's title as it is heard: " [YOU WON!] " -> "You won",
// " {YOU LOSE} " -> "You lose"; what it shows stays the game's look.
std::string box_title_spoken(bool won);
// "New game, 3 hit points"; "New game, 1 hit point"
std::string new_game_spoken(std::int16_t hit_points);
// "Paused" or "Resumed"
std::string pause_spoken(bool paused);
// A text window read out: its caption, then its lines: "Help: Use the arrow keys to move. Space to fire. ..."
std::string form_spoken(const platform::form_layout& form);

}  // namespace core
