// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the player's sprite inside the arena, on the roads and off the enemies
// by undoing the step just taken.

#include "core/context.h"
#include "platform/platform.h"

namespace core {

void collision(context& c);

}  // namespace core
