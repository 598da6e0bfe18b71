// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player_collision.h"

#include "core/arena.h"
#include "core/hits.h"

namespace core {

namespace {

bool within(float value, float low, float high) { return low <= value && value <= high; }

bool out_of_arena(float coordinate) { return coordinate > arena_max || coordinate < arena_min; }

// Strictly inside the cell: a corner on a road line is never inside one.
bool corner_in_cell(float left, float top, const block_rect& b) {
    return b.x1 < left && left < b.x2 && b.y1 < top && top < b.y2;
}

}  // namespace

bool sprites_meet(const platform::sprite& mover, const platform::sprite& other) {
    const float m_left = mover.left();
    const float m_right = mover.left() + mover.width();
    const float m_top = mover.top();
    const float m_bottom = mover.top() + mover.height();
    const float o_left = other.left();
    const float o_right = other.left() + other.width();
    const float o_top = other.top();
    const float o_bottom = other.top() + other.height();
    const bool across = within(m_left, o_left, o_right) || within(m_right, o_left, o_right);
    const bool down = within(m_top, o_top, o_bottom) || within(m_bottom, o_top, o_bottom);
    return across && down;
}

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
