#pragma once
// What the bullets strike.

#include "core/context.h"

namespace core {

// The enemy bullets against the player. Hits join the game with the bullets;
// until then nothing strikes the player.
void user_bulletcollision(context& c);

}  // namespace core
