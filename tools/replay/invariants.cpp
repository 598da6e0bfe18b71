// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/invariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/arena.h"
#include "core/label_text.h"
#include "core/arena_checks.h"

namespace replay {

namespace {

// Checks a whole game for contradictions between its sprites, its state and its labels.
// check_invariants goes from the sprites' places, through collisions, captures, counts and
// bullets, to the captions, and returns the first violation it finds or nullopt. The order
// matters: the in_arena flags set by the first loop are used by the collision and capture checks
// after it. The helpers judge single sprites or texts and change nothing.
bool on_road_line(float v) {
    // The cast drops a fraction, so 512.5 would be looked up as 512; the floor test turns it down.
    // off_the_roads checks the arena's range before it calls this, which matters because
    // converting a float that int16_t cannot hold is undefined.
    return std::find(core::road_lines.begin(), core::road_lines.end(), static_cast<std::int16_t>(v)) !=
               core::road_lines.end() &&
           v == std::floor(v);
}

bool in_capture_cell(const platform::sprite& s) {
    return s.left() == core::captured_left &&
           (s.top() == 1 * core::captured_top_step || s.top() == 2 * core::captured_top_step ||
            s.top() == 3 * core::captured_top_step);
}

std::string where(const platform::sprite& s) { return core::position_text(s).str(); }

// A whole number of 64-twip steps from the top-left road, in the arena, on a road.
std::optional<std::string> off_the_roads(const platform::sprite& s) {
    const float l = s.left();
    const float t = s.top();
    if (l < core::arena_min || l > core::arena_max || t < core::arena_min || t > core::arena_max) {
        return "outside the arena at" + where(s);
    }
    // A sprite 128 twips from arena_min leaves no remainder; one at 100 leaves 36 and is reported.
    if (std::fmod(l - core::arena_min, core::step) != 0 || std::fmod(t - core::arena_min, core::step) != 0) {
        return "off the 64-twip grid at" + where(s);
    }
    // One coordinate on a road line is enough: a sprite moving along a road has the other
    // somewhere between crossings.
    if (!on_road_line(l) && !on_road_line(t)) return "on no road at" + where(s);
    for (const auto& b : core::block_cells()) {
        // The comparisons are strict, so a sprite exactly on a cell's edge is not inside it.
        if (b.x1 < l && l < b.x2 && b.y1 < t && t < b.y2) return "inside a block cell at" + where(s);
    }
    return std::nullopt;
}

bool well_formed_position(const std::string& text) {
    // " N, N" with each number text a space or minus and digits.
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    auto number = [](const std::string& part) {
        // The size test comes first, so part[0] is not read from an empty text, and a lone sign is
        // refused.
        if (part.size() < 2 || (part[0] != ' ' && part[0] != '-')) return false;
        return std::all_of(part.begin() + 1, part.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    return number(text.substr(0, comma)) && number(text.substr(comma + 1));
}

}  // namespace

std::optional<violation> check_invariants(session& s) {
    const auto& g = s.game;
    const auto& st = g.state;
    const std::array<const platform::sprite*, 4> sprites{g.Image1, g.enemy[0], g.enemy[1], g.enemy[2]};
    const std::array<const char*, 4> names{"player", "enemy 0", "enemy 1", "enemy 2"};
    std::array<bool, 4> in_arena{};
    for (std::size_t k = 0; k < sprites.size(); ++k) {
        // Only enemies may stand in a capture cell; a player there still goes on to the road
        // check.
        if (k > 0 && in_capture_cell(*sprites[k])) continue;
        in_arena[k] = true;
        if (auto why = off_the_roads(*sprites[k])) return violation{names[k], *why};
    }
    for (std::size_t a = 0; a < sprites.size(); ++a) {
        for (std::size_t b = a + 1; b < sprites.size(); ++b) {
            if (in_arena[a] && in_arena[b] && core::sprites_meet(*sprites[a], *sprites[b])) {
                return violation{names[a], std::string("meets ") + names[b] + " at" + where(*sprites[a]) + " and" +
                                               where(*sprites[b])};
            }
        }
    }
    int captured = 0;
    for (int i = 0; i < 3; ++i) {
        if (st.enemies[i].alive == 0) ++captured;
        // Fails when the two disagree either way: alive 0 with the sprite still in the arena, or
        // another value with it in a capture cell.
        if ((st.enemies[i].alive == 0) != !in_arena[i + 1]) {
            return violation{names[i + 1],
                             "alive is " + std::to_string(st.enemies[i].alive) + " at" + where(*sprites[i + 1])};
        }
    }
    if (st.captured_count < 0 || st.captured_count > 3 || st.captured_count != captured) {
        return violation{"captured_count",
                         std::to_string(st.captured_count) + " with " + std::to_string(captured) + " enemies captured"};
    }
    if (st.hit_points > s.chosen_hit_points()) {
        return violation{"hit_points",
                         std::to_string(st.hit_points) + " above the chosen " + std::to_string(s.chosen_hit_points())};
    }
    for (int b = 0; b < 4; ++b) {
        const auto& bullet = st.bullets[b];
        // Inside the flight area, or still at the muzzle it was launched from:
        // a shooter on an outer road launches up to 30 twips outside the area
        // (from Left 512 facing left, at 512), and the first step stops it.
        const int low = core::arena_min;
        const int high = core::arena_max + 480;
        // A bullet that is not active can hold old coordinates, which set-up does not clear, so
        // they are not judged.
        if (bullet.active == -1 && (bullet.x < low || bullet.x > high || bullet.y < low || bullet.y > high)) {
            return violation{"bullet " + std::to_string(b),
                             "flying at " + std::to_string(bullet.x) + "," + std::to_string(bullet.y)};
        }
    }
    if (s.window.most_boxes_open > 1) return violation{"box", "two end-of-game boxes open at once"};
    auto text = [](const platform::label* l) { return l->caption(); };
    if (text(g.Label1) != core::position_text(*g.Image1)) {
        return violation{"Label1", "reads \"" + text(g.Label1) + "\" for the player at" + where(*g.Image1)};
    }
    for (int i = 0; i < 3; ++i) {
        // For a captured enemy the sprite has moved to its cell while the label has not, so just
        // the shape of the text can be checked.
        const std::string shown = text(g.Label2[i]);
        // A capture leaves the label where the enemy was struck.
        const bool right =
            st.enemies[i].alive == 0 ? well_formed_position(shown) : shown == core::position_text(*g.enemy[i]);
        if (!right) return violation{"Label2(" + std::to_string(i) + ")", "reads \"" + shown + "\""};
    }
    if (text(g.Label3) != core::hit_point_text(st.hit_points)) {
        return violation{"Label3", "reads \"" + text(g.Label3) + "\""};
    }
    if (text(g.Label5) != core::captured_text(st.captured_count)) {
        return violation{"Label5", "reads \"" + text(g.Label5) + "\""};
    }
    return std::nullopt;
}

}  // namespace replay
