// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hits.h"

#include "core/arena.h"
#include "core/firing.h"
#include "core/label_text.h"
#include "core/sample.h"

namespace core {

namespace {

void park(bullet_state& b) {
    b.active = flag_false;
    b.x = parked;
    b.y = parked;
}

}  // namespace

void user_bulletcollision(context& c) {
    auto& s = c.state;
    // Strict, in float: a centre on the sprite's edge does not hit. A hit
    // moves no sprite, so the player's box is read once for all three.
    const float l = c.Image1.left();
    const float t = c.Image1.top();
    const float r = l + c.Image1.width();
    const float b = t + c.Image1.height();
    for (std::size_t k = 0; k < 3; ++k) {
        auto& bullet = s.bullets[k];
        if (bullet.active != flag_true) continue;
        const float x = bullet.x;
        const float y = bullet.y;
        if (x > l && x < r && y > t && y < b) {
            s.hit_points = static_cast<std::int16_t>(s.hit_points - 1);
            park(bullet);
        }
    }
    c.Label3.set_caption(hit_point_text(s.hit_points));
    // At or below zero: two bullets found in one check take the count past zero,
    // and a game whose count skipped zero must still end.
    if (s.hit_points <= 0) c.flow.game_end(flag_false);
}

void ai_getcoords(context& c, std::int16_t i) {
    auto& e = c.state.enemies[i];
    const auto& sprite = *c.enemy[i];
    e.prev_left = e.left;
    e.prev_top = e.top;
    e.left = sample(sprite.left());
    e.top = sample(sprite.top());
    e.right = sample(static_cast<float>(e.left) + sprite.width());
    e.bottom = sample(static_cast<float>(e.top) + sprite.height());
}

void ai_bulletcollision(context& c, std::int16_t i) {
    ai_getcoords(c, i);
    auto& s = c.state;
    auto& e = s.enemies[i];
    auto& bullet = s.bullets[player_bullet];
    if (e.left < bullet.x && bullet.x < e.right && e.top < bullet.y && bullet.y < e.bottom &&
        bullet.active == flag_true) {
        s.captured_count = static_cast<std::int16_t>(s.captured_count + 1);
        c.enemy[i]->set_left(captured_left);
        c.enemy[i]->set_top(static_cast<float>(s.captured_count * captured_top_step));
        e.alive = flag_false;
        e.direction = dir_down;
        park(bullet);
    }
    c.Label5.set_caption(captured_text(s.captured_count));
    if (s.captured_count == captures_to_win) c.flow.game_end(flag_true);
}

}  // namespace core
