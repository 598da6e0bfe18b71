// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/enemy_roaming.h"

#include <algorithm>

#include "core/arena.h"
#include "core/enemy_collision.h"
#include "core/enemy_heading.h"
#include "core/enemy_sprites.h"
#include "core/label_text.h"
#include "core/sample.h"
#include "core/sprite_moves.h"
#include "core/whole.h"

namespace core {

namespace {

// The match is exact: an enemy even one twip off a line counts as between crossings.
bool on_road_line(std::int16_t v) { return std::find(road_lines.begin(), road_lines.end(), v) != road_lines.end(); }

}  // namespace

void timer6(context& c) {
    for (std::int16_t i = 0; i < 3; ++i) {
        auto& e = c.state.enemies[i];
        // Sampled for each enemy before any early exit, because ai_getcoords later copies left and
        // top into prev_left and prev_top as the place to undo to.
        e.left = sample(c.enemy[i]->left());
        e.top = sample(c.enemy[i]->top());
        if (whole(4 * c.random.next()) + 1 != 1) continue;  // one tick in four
        if (e.move_request != 0) continue;
        const bool at_crossing = on_road_line(e.left) && on_road_line(e.top);
        if (!at_crossing) {
            ai_changedir(c, 10, i);
        } else if (whole(2 * c.random.next()) == 1) {
            ai_changedir(c, 0, i);
        }
        // Set whether or not the heading changed, so an enemy that drew nothing new walks on in
        // its old direction.
        e.move_request = 1;
    }
}

void timer5(context& c) {
    for (std::int16_t i = 0; i < 3; ++i) {
        if (c.state.enemies[i].move_request == 1) {
            ai_movenow(c, i);
            // Cleared even when ai_movenow returned at once for a captured enemy, so timer6 can
            // decide for it again.
            c.state.enemies[i].move_request = 0;
        }
    }
}

void ai_movenow(context& c, std::int16_t i) {
    auto& e = c.state.enemies[i];
    if (e.alive != flag_true) return;
    auto& sprite = *c.enemy[i];
    // Must precede the step: the arena tests in ai_collision undo to these values, before
    // ai_getcoords replaces them with the corner sampled earlier.
    e.prev_top = sample(sprite.top());
    e.prev_left = sample(sprite.left());
    step_along(sprite, e.direction);
    ai_collision(c, i);
    // Comes after ai_collision because an undo may have changed the heading, and the sight test
    // should use the final position.
    ai_selectgraph(c, i);
    e.moved = flag_true;
    c.Label2[i]->set_caption(position_text(sprite));
}

}  // namespace core
