// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words a screen reader says for the labels and for what happens in
// play. The labels show bare numbers (" 512, 512", " 0/3"); a player who
// cannot see them hears what each number is. Made from a label's caption as
// label_text writes it, so that they are only ever built when asked for.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace core {

// " 512, 512" -> "Player at 512, 512"
std::string player_spoken(std::string_view caption);
// Enemy i (0..2) is heard as "Enemy 1" to "Enemy 3": " 3584, 512" -> "Enemy 2 at 3584, 512".
std::string enemy_spoken(int i, std::string_view caption);
// "HitPoint:  3" -> "Hit points 3"
std::string hit_points_spoken(std::string_view caption);
// " 0/3" -> "Captured 0 of 3"
std::string captured_spoken(std::string_view caption);

// "New game, 3 hit points"; "New game, 1 hit point"
std::string new_game_spoken(std::int16_t hit_points);
// "Paused" or "Resumed"
std::string pause_spoken(bool paused);
// A text window read out: its caption, then its lines: "Help: Use the arrow keys to move. Space to fire. ..."
std::string form_spoken(const platform::form_layout& form);

}  // namespace core
