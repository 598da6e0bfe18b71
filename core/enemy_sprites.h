// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enemies' pictures and their line of sight: each new picture runs the
// sight test, which fires the enemy's bullet when the player stands straight
// ahead of it.

#include <cstdint>

#include "core/context.h"

namespace core {

void timer4(context& c);  // idle animation, once a second
void ai_selectgraph(context& c, std::int16_t i);
void ai_usersight(context& c, std::int16_t i);

}  // namespace core
