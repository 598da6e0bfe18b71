// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's keys, steps and idle animation. The same key twice asks for a
// step; a new key only turns the sprite, fires or ends the program.

#include <cstdint>

#include "core/context.h"

namespace core {

void key_down(context& c, std::int16_t key);
void timer1(context& c);  // idle animation, once a second
void timer2(context& c);  // performs a requested step
void movenow(context& c);
void selectgraph(context& c);

}  // namespace core
