// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound cues by name: each is the file NAME.wav beside the
// pictures, made by assets/make_sounds.py.

#include <array>
#include <string_view>

namespace app::cues {

inline constexpr std::string_view player_shot = "player_shot";
inline constexpr std::string_view enemy_shot = "enemy_shot";
inline constexpr std::string_view hit_point_lost = "hit_point_lost";
inline constexpr std::string_view capture = "capture";
inline constexpr std::string_view blocked = "blocked";
inline constexpr std::string_view new_game = "new_game";
inline constexpr std::string_view won = "won";
inline constexpr std::string_view lost = "lost";
// An enemy has just come into line with the player, heading its way.
inline constexpr std::string_view warning = "warning";

// Every cue, for a sound to load them all before the first is played.
inline constexpr std::array all{player_shot, enemy_shot, hit_point_lost, capture, blocked,
                                new_game,    won,        lost,           warning};

inline constexpr std::string_view file_suffix = ".wav";

}  // namespace app::cues
