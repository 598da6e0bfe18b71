// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps an enemy inside the arena, on the roads and off the other sprites:
// a step that breaks a rule is undone and the enemy draws a new heading.

#include <cstdint>

#include "core/context.h"

namespace core {

void ai_collision(context& c, std::int16_t i);

}  // namespace core
