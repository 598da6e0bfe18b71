// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the platform is told of the game's pictures: their size, and the
// enemies' built-in picture, compiled in from assets/builtin_enemy.xpm.

#include "platform/platform.h"

namespace app {

platform::picture_rules picture_rules();

}  // namespace app
