// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's bests: for each hit-point level the game offers, the won game
// of fewest heartbeats and the won game that kept the most hit points, each
// as its recording claims it. A claim counts only while its recording proves
// it (app/proof.h).
//
// The index holds one claim a line, five words separated by single spaces:
//
//   HIT_POINTS KIND BEATS KEPT WON
//   3 fewest-beats 2417 2 2025-06-01T14:03:27Z
//
// KIND is fewest-beats or most-kept, WON the time of the win in UTC. A line
// that is not such a claim of a level the game offers is left out, as is a
// second claim of the same level and kind. A recording's file name is made
// from the level and kind alone, never from the index's words.

#include <cstdint>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/proof.h"

namespace app {

enum class best_kind { fewest_beats, most_kept };
inline constexpr std::array<best_kind, 2> best_kinds{best_kind::fewest_beats, best_kind::most_kept};

struct best {
    int hit_points = 0;
    best_kind kind = best_kind::fewest_beats;
    std::int64_t beats = 0;
    int kept = 0;
    std::string won;  // YYYY-MM-DDTHH:MM:SSZ

    bool operator==(const best&) const = default;
};

std::string_view kind_name(best_kind kind);
// The hit points of the hit-point items, in the menu's order.
std::vector<int> hit_point_levels();

std::string index_text(std::span<const best> bests);
std::vector<best> read_index(std::string_view text);

// The recording's file name in the bests folder; empty for a level the game does not offer.
std::string recording_name(int hit_points, best_kind kind);

// Whether a game won beats the standing best of its kind (none: any win does).
bool beats_best(best_kind kind, const proved_game& won, const best* standing);
// Whether the recording's proof is the claim.
bool proves(const proved_game& proof, const best& claim);

}  // namespace app
