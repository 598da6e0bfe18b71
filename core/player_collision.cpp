// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player_collision.h"

#include "core/arena_checks.h"
#include "core/hits.h"

namespace core {

// Every test reads the sprite afresh and none ends the chain, so later tests
// see earlier undos.
void collision(context& c) {
    auto& s = c.state;
    auto& p = c.Image1;
    if (out_of_arena(p.top())) p.set_top(s.player_prev_top);
    if (out_of_arena(p.left())) p.set_left(s.player_prev_left);
    // The enemy bullets are judged where the bounds left the sprite, before a
    // block or an enemy can undo the step.
    user_bulletcollision(c);
    for (const auto& b : s.blocks) {
        if (corner_in_cell(p.left(), p.top(), b)) {
            p.set_left(s.player_prev_left);
            p.set_top(s.player_prev_top);
        }
    }
    for (auto* e : c.enemy) {
        if (sprites_meet(p, *e)) {
            p.set_top(s.player_prev_top);
            p.set_left(s.player_prev_left);
        }
    }
}

}  // namespace core
