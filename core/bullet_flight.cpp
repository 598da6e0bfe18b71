// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bullet_flight.h"

#include <array>

#include "core/arena.h"
#include "core/hits.h"

namespace core {

namespace {

// The ring: the 3 x 3 points 15 twips apart around the centre, without the centre.
constexpr std::array<std::int16_t, 8> ring_dx{-dot_offset, 0,           dot_offset, -dot_offset,
                                              dot_offset,  -dot_offset, 0,          dot_offset};
constexpr std::array<std::int16_t, 8> ring_dy{-dot_offset, -dot_offset, -dot_offset, 0,
                                              0,           dot_offset,  dot_offset,  dot_offset};

// A block's zone starts at the top-left corner of its black box and reaches to
// the next road lines; open on all four sides.
bool in_zone(std::int16_t x, std::int16_t y, const block_rect& b) {
    return b.x1 + 512 < x && x < b.x2 && b.y1 + 512 < y && y < b.y2;
}

bool outside_flight_area(std::int16_t x, std::int16_t y) {
    return x < flight_min || x > flight_max || y < flight_min || y > flight_max;
}

}  // namespace

void timer3(context& c) {
    for (std::int16_t i = 0; i < 4; ++i) {
        auto& b = c.state.bullets[i];
        if (b.active != flag_true) continue;
        switch (b.direction) {
            case dir_up: b.y = static_cast<std::int16_t>(b.y - flight_step); break;
            case dir_down: b.y = static_cast<std::int16_t>(b.y + flight_step); break;
            case dir_left: b.x = static_cast<std::int16_t>(b.x - flight_step); break;
            case dir_right: b.x = static_cast<std::int16_t>(b.x + flight_step); break;
            default: break;
        }
        set_bullet_coords(c, i);
        display_big_bullet(c, i);
        bullet_collision(c, i);
    }
}

void set_bullet_coords(context& c, std::int16_t i) {
    auto& b = c.state.bullets[i];
    b.old_dot_x = b.dot_x;
    b.old_dot_y = b.dot_y;
    for (std::size_t k = 0; k < 8; ++k) {
        b.dot_x[k] = static_cast<std::int16_t>(b.x + ring_dx[k]);
        b.dot_y[k] = static_cast<std::int16_t>(b.y + ring_dy[k]);
    }
}

// All old points go before any new one, so the points both rings share end
// white and the new centre, a point of the old ring, ends in the background.
void display_big_bullet(context& c, std::int16_t i) {
    const auto& b = c.state.bullets[i];
    c.surface.set_points(b.old_dot_x, b.old_dot_y, background_colour);
    c.surface.set_points(b.dot_x, b.dot_y, bullet_colour);
}

void bullet_collision(context& c, std::int16_t j) {
    auto& b = c.state.bullets[j];
    for (const auto& block : c.state.blocks) {
        if (in_zone(b.x, b.y, block)) b.active = flag_false;
    }
    if (outside_flight_area(b.x, b.y)) b.active = flag_false;
    // The hit checks look at flying bullets only, so one stopped just now cannot hit.
    user_bulletcollision(c);
    for (std::int16_t i = 0; i < 3; ++i) ai_bulletcollision(c, i);
}

}  // namespace core
