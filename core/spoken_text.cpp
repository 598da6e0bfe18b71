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

// One axis: "column 2", "between columns 2 and 3".
std::string on_roads(long twips, const char* one, const char* many) {
    const long span = arena_max - arena_min;
    const long along = twips < arena_min ? 0 : twips > arena_max ? span : twips - arena_min;
    const long road = along / road_gap + 1;
    if (along % road_gap == 0) return std::string(one) + " " + std::to_string(road);
    return "between " + std::string(many) + " " + std::to_string(road) + " and " + std::to_string(road + 1);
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
    return on_roads(whole(left), "column", "columns") + ", " + on_roads(whole(top), "row", "rows");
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

std::string player_spoken(std::string_view caption, std::int16_t facing) {
    const twips_place p = read_position(caption);
    if (!p.read) return "Player at " + std::string(trimmed(caption));
    std::string words = "Player at " + road_place(static_cast<float>(p.left), static_cast<float>(p.top));
    if (const auto d = direction_word(facing); !d.empty()) words += ", facing " + std::string(d);
    return words;
}

std::string enemy_spoken(int i, std::string_view caption, const enemy_state& enemy) {
    const std::string name = "Enemy " + std::to_string(i + 1);
    if (enemy.alive == flag_false) return name + " captured";
    const twips_place p = read_position(caption);
    if (!p.read) return name + " at " + std::string(trimmed(caption));
    std::string words = name + " at " + road_place(static_cast<float>(p.left), static_cast<float>(p.top));
    if (const auto d = direction_word(enemy.direction); !d.empty()) words += ", heading " + std::string(d);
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
        return "Enemy " + std::to_string(last_captured + 1) + " captured, " +
               (left <= 0 ? std::string("none") : std::to_string(left)) + " left";
    }
    std::string words = "Captured " + std::string(count);
    if (!of.empty()) words += " of " + std::string(of);
    return words;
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
std::string box_title_spoken(bool won) { return won ? "You won" : "You lose"; }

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
