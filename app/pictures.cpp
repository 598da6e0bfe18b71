// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pictures.h"

#include "assets/builtin_enemy.xpm"
#include "core/picture_paths.h"

namespace app {

// Fills the rules by position: core's side length, then the built-in XPM.
platform::picture_rules picture_rules() { return {core::picture_side, builtin_enemy_xpm}; }

}  // namespace app
