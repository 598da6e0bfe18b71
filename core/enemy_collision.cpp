// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/enemy_collision.h"

#include "core/arena_checks.h"
#include "core/enemy_heading.h"
#include "core/hits.h"

namespace core {

// Every test sees the sprites where the earlier ones left them and none ends
// the chain; each undo draws a heading of its own, and the last one drawn
// stands. prev_left and prev_top are what the capture check's refresh left in
// them by steps 4 to 6.
void ai_collision(context& c, std::int16_t i) {
    auto& e = c.state.enemies[i];
    auto& me = *c.enemy[i];
    if (out_of_arena(me.top())) {
        me.set_top(e.prev_top);
        ai_changedir(c, 0, i);
    }
    if (out_of_arena(me.left())) {
        me.set_left(e.prev_left);
        ai_changedir(c, 0, i);
    }
    ai_bulletcollision(c, i);
    for (std::int16_t j = 0; j < 3; ++j) {
        if (j == i || !sprites_meet(me, *c.enemy[j])) continue;
        me.set_top(e.prev_top);
        me.set_left(e.prev_left);
        ai_changedir(c, 0, i);
    }
    if (sprites_meet(me, c.Image1)) {
        me.set_top(e.prev_top);
        me.set_left(e.prev_left);
        ai_changedir(c, 0, i);
    }
    // Only an undo moves the sprite, so its corner is read again only after one.
    float left = me.left();
    float top = me.top();
    for (const auto& b : c.state.blocks) {
        if (!corner_in_cell(left, top, b)) continue;
        me.set_left(e.prev_left);
        me.set_top(e.prev_top);
        ai_changedir(c, 0, i);
        left = me.left();
        top = me.top();
    }
}

}  // namespace core
