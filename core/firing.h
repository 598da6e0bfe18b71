#pragma once
// Launching bullets: one per shooter, refused while it flies.

#include "core/context.h"

namespace core {

// The player's bullet. Firing joins the game with the bullets; until then Space does nothing.
void bulletactivate(context& c);

}  // namespace core
