// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arena_checks.h"

#include "core/arena.h"

namespace core {

namespace {
bool within(float value, float low, float high) { return low <= value && value <= high; }
}  // namespace

// The outer road lines belong to the arena: 512 and 3584 give false, 511 and 3585 give true.
bool out_of_arena(float coordinate) { return coordinate > arena_max || coordinate < arena_min; }

bool corner_in_cell(float left, float top, const block_rect& b) {
    return b.x1 < left && left < b.x2 && b.y1 < top && top < b.y2;
}

// Tests the mover's edges only, which finds every overlap between sprites of equal size. With
// widths of 480, a mover at Left 512 and another at 992 meet across, since the shared edge 992
// counts.
bool sprites_meet(const platform::sprite& mover, const platform::sprite& other) {
    const float m_left = mover.left();
    const float m_right = m_left + mover.width();
    const float o_left = other.left();
    const float o_right = o_left + other.width();
    const bool across = within(m_left, o_left, o_right) || within(m_right, o_left, o_right);
    // Both axes must agree, so the vertical test is needless here.
    if (!across) return false;
    const float m_top = mover.top();
    const float m_bottom = m_top + mover.height();
    const float o_top = other.top();
    const float o_bottom = o_top + other.height();
    return within(m_top, o_top, o_bottom) || within(m_bottom, o_top, o_bottom);
}

}  // namespace core
