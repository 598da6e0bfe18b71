// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's fonts: the face each text was designed in, first, then the
// Debian faces that stand in for it (fonts-dejavu-core, fonts-liberation2).

#include "platform/platform.h"

namespace app::fonts {

// The positions and hit points: fixed-pitch, so that a number's digits stay put.
extern const platform::font_choice position;
extern const platform::font_choice hit_points;
// "captured" and the count under it.
extern const platform::font_choice capture;
extern const platform::font_choice help;
// The about window's three words.
extern const platform::font_choice about_the;
extern const platform::font_choice about_zorblat;
extern const platform::font_choice about_game;

}  // namespace app::fonts
