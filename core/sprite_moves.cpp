// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sprite_moves.h"

#include "core/arena.h"

namespace core {

// Top grows downwards, so up subtracts: with a step of 64, a top of 512 becomes 448. No bounds are
// checked here.
void step_along(platform::sprite& s, std::int16_t direction) {
    switch (direction) {
        case dir_up: s.set_top(s.top() - step); break;
        case dir_down: s.set_top(s.top() + step); break;
        case dir_left: s.set_left(s.left() - step); break;
        case dir_right: s.set_left(s.left() + step); break;
        default: break;
    }
}

// The 0 for other keys falls to step_along's default case, so it moves nothing.
std::int16_t arrow_direction(std::int16_t key) {
    switch (key) {
        case vk_up: return dir_up;
        case vk_down: return dir_down;
        case vk_left: return dir_left;
        case vk_right: return dir_right;
        default: return 0;
    }
}

// Any non-zero toggle counts as set. Starting from 0, successive calls give 2, 1, 2.
int next_frame(std::int16_t& toggle) {
    if (toggle == 0) {
        toggle = flag_true;
        return 2;
    }
    toggle = flag_false;
    return 1;
}

}  // namespace core
