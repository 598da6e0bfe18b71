// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spoken_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/arena.h"
#include "platform/common/translation.h"

namespace core {

namespace {

// The caption without the space a non-negative number leads with.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    // A view into the caller's text, empty if that held only spaces; the functions below copy it
    // into a string before they return.
    return s;
}

struct twips_place {
    long left = 0;
    long top = 0;
    bool read = false;
};

// " 512, 3584" as position_text writes it.
twips_place read_position(std::string_view caption) {
    twips_place p;
    const std::string_view s = trimmed(caption);
    const auto comma = s.find(',');
    if (comma == std::string_view::npos) return p;
    const std::string_view x = s.substr(0, comma);
    const std::string_view y = trimmed(s.substr(comma + 1));
    const auto rx = std::from_chars(x.data(), x.data() + x.size(), p.left);
    const auto ry = std::from_chars(y.data(), y.data() + y.size(), p.top);
    p.read = rx.ec == std::errc{} && ry.ec == std::errc{};
    return p;
}

constexpr long road_gap = road_lines[1] - road_lines[0];

// One axis: "column 2", "between columns 2 and 3"; on, the words for a
// road, between, those for the place between two.
std::string on_roads(long twips, const char* on, const char* between) {
    const long span = arena_max - arena_min;
    const long along = twips < arena_min ? 0 : twips > arena_max ? span : twips - arena_min;
    const long road = along / road_gap + 1;
    if (along % road_gap == 0) return platform::filled(platform::translated("spoken", on), std::to_string(road));
    return platform::filled(platform::translated("spoken", between), std::to_string(road), std::to_string(road + 1));
}

// A place on one axis as a road's number, a half between two: "2", "1.5";
// shorter to say than "between columns 1 and 2".
std::string road_number(long twips) {
    const long span = arena_max - arena_min;
    const long along = twips < arena_min ? 0 : twips > arena_max ? span : twips - arena_min;
    const long halves = (along + road_gap / 4) / (road_gap / 2);
    std::string n = std::to_string(halves / 2 + 1);
    if (halves % 2 != 0) n += ".5";
    return n;
}

// A distance of at least a quarter road in whole roads, never "0": half a
// road away is heard as 1, as near as the player can step to it.
std::string whole_roads(long twips) {
    return std::to_string(std::max(1L, (std::labs(twips) + road_gap / 2) / road_gap));
}

bool same_road(long d) { return std::labs(d) < road_gap / 4; }

long whole(float twips) { return std::lround(twips); }

// Whether an enemy heading that way comes straight at the player dx, dy from it.
bool facing_player(std::int16_t heading, long dx, long dy) {
    if (same_road(dy) && !same_road(dx)) return heading == (dx > 0 ? dir_left : dir_right);
    if (same_road(dx) && !same_road(dy)) return heading == (dy > 0 ? dir_up : dir_down);
    return false;
}

}  // namespace

using platform::filled;
using platform::translated;

std::string road_place(float left, float top) {
    //: A place on the roads, left to right: the first road is column 1.
    const char* column = ZORBLAT_TEXT("spoken", "column %1");
    //: A place between two roads, left to right: "between columns 1 and 2".
    const char* between_columns = ZORBLAT_TEXT("spoken", "between columns %1 and %2");
    //: A place on the roads, top to bottom: the first road is row 1.
    const char* row = ZORBLAT_TEXT("spoken", "row %1");
    //: A place between two roads, top to bottom: "between rows 1 and 2".
    const char* between_rows = ZORBLAT_TEXT("spoken", "between rows %1 and %2");
    return on_roads(whole(left), column, between_columns) + ", " + on_roads(whole(top), row, between_rows);
}

std::string_view direction_word(std::int16_t direction) {
    switch (direction) {
        case dir_up: return "up";
        case dir_down: return "down";
        case dir_left: return "left";
        case dir_right: return "right";
        default: break;
    }
    return {};
}

// The way a sprite looks or goes, in the player's words.
std::string direction_spoken(std::int16_t direction) {
    switch (direction) {
        //: Where the player faces or an enemy heads: "facing up".
        case dir_up: return translated("spoken", ZORBLAT_TEXT("spoken", "up"));
        //: Where the player faces or an enemy heads: "facing down".
        case dir_down: return translated("spoken", ZORBLAT_TEXT("spoken", "down"));
        //: Where the player faces or an enemy heads: "facing left".
        case dir_left: return translated("spoken", ZORBLAT_TEXT("spoken", "left"));
        //: Where the player faces or an enemy heads: "facing right".
        case dir_right: return translated("spoken", ZORBLAT_TEXT("spoken", "right"));
        default: break;
    }
    return {};
}

std::string player_spoken(std::string_view caption, std::int16_t facing) {
    //: Where the player is: %1 its place on the roads, "column 1, row 1".
    const std::string_view at = ZORBLAT_TEXT("spoken", "Player at %1");
    const twips_place p = read_position(caption);
    if (!p.read) return filled(translated("spoken", at), trimmed(caption));
    std::string words =
        filled(translated("spoken", at), road_place(static_cast<float>(p.left), static_cast<float>(p.top)));
    //: %1 the player's place, %2 the way it faces: "up", "down", "left", "right".
    const std::string_view facing_words = ZORBLAT_TEXT("spoken", "%1, facing %2");
    if (const auto d = direction_spoken(facing); !d.empty())
        words = filled(translated("spoken", facing_words), words, d);
    return words;
}

std::string enemy_spoken(int i, std::string_view caption, const enemy_state& enemy) {
    const std::string number = std::to_string(i + 1);
    //: An enemy in its cell beside the arena: %1 its number, 1 to 3.
    if (enemy.alive == flag_false)
        return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Enemy %1 captured")), number);
    //: Where an enemy is: %1 its number, 1 to 3; %2 its place on the roads, "column 4, row 1".
    const std::string_view at = ZORBLAT_TEXT("spoken", "Enemy %1 at %2");
    const twips_place p = read_position(caption);
    if (!p.read) return filled(translated("spoken", at), number, trimmed(caption));
    std::string words =
        filled(translated("spoken", at), number, road_place(static_cast<float>(p.left), static_cast<float>(p.top)));
    //: %1 an enemy and its place, %2 the way it goes: "up", "down", "left", "right".
    const std::string_view heading_words = ZORBLAT_TEXT("spoken", "%1, heading %2");
    if (const auto d = direction_spoken(enemy.direction); !d.empty())
        words = filled(translated("spoken", heading_words), words, d);
    return words;
}

std::string hit_points_spoken(std::string_view caption) {
    const auto colon = caption.find(':');
    const std::string_view count = colon == std::string_view::npos ? caption : caption.substr(colon + 1);
    //: The player's hit points, heard when they change: %1 is 0 to 3.
    return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Hit points %1")), trimmed(count));
}

std::string captured_spoken(std::string_view caption, int last_captured) {
    std::string_view count = trimmed(caption);
    std::string_view of;
    if (const auto slash = count.find('/'); slash != std::string_view::npos) {
        of = count.substr(slash + 1);
        count = count.substr(0, slash);
    }
    int taken = 0;
    int all = 0;
    const bool counts = std::from_chars(count.data(), count.data() + count.size(), taken).ec == std::errc{} &&
                        std::from_chars(of.data(), of.data() + of.size(), all).ec == std::errc{};
    if (last_captured >= 0 && counts && taken > 0) {
        const int left = all - taken;
        const std::string number = std::to_string(last_captured + 1);
        //: The last capture: %1 the enemy's number, and none is left free: the game is won.
        if (left <= 0)
            return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Enemy %1 captured, none left")), number);
        //: The last capture: %1 the enemy's number, %2 how many are still free (1 or 2).
        return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Enemy %1 captured, %2 left")), number,
                      std::to_string(left));
    }
    //: The enemies captured so far, %1, of all of them, %2 (3).
    if (!of.empty()) return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Captured %1 of %2")), count, of);
    //: The enemies captured so far, %1, where the label shows no total.
    return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Captured %1")), count);
}

int last_captured(const game_state& state, const std::array<platform::sprite*, 3>& enemies) {
    if (state.captured_count <= 0) return -1;
    const long cell_top = static_cast<long>(state.captured_count) * captured_top_step;
    for (int i = 0; i < 3; ++i) {
        const platform::sprite* e = enemies[static_cast<std::size_t>(i)];
        if (state.enemies[static_cast<std::size_t>(i)].alive == flag_false && e && whole(e->left()) == captured_left &&
            whole(e->top()) == cell_top) {
            return i;
        }
    }
    return -1;
}

std::string where_spoken(const game_state& state, const platform::sprite& player,
                         const std::array<platform::sprite*, 3>& enemies) {
    // Every word costs a third of a second at a screen reader's normal rate,
    // and the player hears it in play: places in the fewest words that still
    // tell them apart, no commas where a pause says nothing.
    const long px = whole(player.left());
    const long py = whole(player.top());
    std::string words = "Column " + road_number(px) + " row " + road_number(py);
    if (const auto d = direction_word(state.player_facing); !d.empty()) words.append(" ").append(d);
    words.append(".");
    // Nearest first: the one that matters most is heard before the player
    // cuts the line short with the next key.
    struct seen {
        int i;
        long dx;
        long dy;
    };
    std::array<seen, 3> free{};
    std::size_t n = 0;
    for (int i = 0; i < 3; ++i) {
        const platform::sprite* e = enemies[static_cast<std::size_t>(i)];
        if (!e || state.enemies[static_cast<std::size_t>(i)].alive == flag_false) continue;
        free[n++] = seen{i, whole(e->left()) - px, whole(e->top()) - py};
    }
    std::stable_sort(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(n), [](const seen& a, const seen& b) {
        return std::labs(a.dx) + std::labs(a.dy) < std::labs(b.dx) + std::labs(b.dy);
    });
    for (std::size_t k = 0; k < n; ++k) {
        const auto [i, dx, dy] = free[k];
        words.append(" Enemy ").append(std::to_string(i + 1)).append(":");
        // An axis it is on the player's road for is left unsaid: "3 down" is straight below.
        if (same_road(dx) && same_road(dy)) words.append(" here");
        if (!same_road(dx)) words.append(" ").append(whole_roads(dx)).append(dx < 0 ? " left" : " right");
        if (!same_road(dy)) words.append(" ").append(whole_roads(dy)).append(dy < 0 ? " up" : " down");
        if (facing_player(state.enemies[static_cast<std::size_t>(i)].direction, dx, dy)) words.append(", facing you");
        words.append(".");
    }
    words.append(" ")
        .append(std::to_string(state.hit_points))
        .append(state.hit_points == 1 ? " hit, " : " hits, ")
        .append(std::to_string(state.captured_count))
        .append(" taken.");
    return words;
}
std::string box_title_spoken(bool won) {
    //: The end-of-game box's title as heard, for the title [YOU WON!].
    if (won) return translated("spoken", ZORBLAT_TEXT("spoken", "You won"));
    //: The end-of-game box's title as heard, for the title {YOU LOSE}.
    return translated("spoken", ZORBLAT_TEXT("spoken", "You lose"));
}

std::string new_game_spoken(std::int16_t hit_points) {
    const std::string count = std::to_string(hit_points);
    //: A game begins with its one hit point.
    if (hit_points == 1) return filled(translated("spoken", ZORBLAT_TEXT("spoken", "New game, 1 hit point")), count);
    //: A game begins with %1 hit points: 2 or 3.
    return filled(translated("spoken", ZORBLAT_TEXT("spoken", "New game, %1 hit points")), count);
}

std::string pause_spoken(bool paused) {
    //: The game is paused (Ctrl+P).
    if (paused) return translated("spoken", ZORBLAT_TEXT("spoken", "Paused"));
    //: The game goes on after a pause.
    return translated("spoken", ZORBLAT_TEXT("spoken", "Resumed"));
}

// Read out in the words the window shows.
std::string form_spoken(const platform::form_layout& form) {
    std::string words = translated("window", form.caption);
    words += ':';
    for (const auto& line : form.labels) {
        words += ' ';
        words += translated("label", line.caption);
    }
    return words;
}

}  // namespace core
