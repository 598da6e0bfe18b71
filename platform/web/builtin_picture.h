// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enemies' built-in picture, which the game hands over as XPM, decoded
// and handed to the page once.

namespace platform::web {

// The page's number of the picture, made at the first call; -1 without one.
int builtin_enemy_picture(const char* const* xpm);

}  // namespace platform::web
