// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flight of the four bullets: each tick moves every flying bullet 15
// twips, erases the ring of eight dots it drew last, draws the new one, stops
// it in a block's zone or at the edge of the flight area, and runs the hit checks.

#include <cstdint>

#include "core/context.h"

namespace core {

void timer3(context& c);
void set_bullet_coords(context& c, std::int16_t i);
void display_big_bullet(context& c, std::int16_t i);
void bullet_collision(context& c, std::int16_t j);

}  // namespace core
