// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enemies' built-in picture, compiled in from its XPM source as the Qt
// window's is, and handed to the page once.

namespace platform::web {

// The page's number of the picture, made at the first call.
int builtin_enemy_picture();

}  // namespace platform::web
