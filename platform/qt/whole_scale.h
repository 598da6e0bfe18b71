// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game is pixel art: at a desktop scale of 1.5 a one-pixel dot would be
// drawn one or two device pixels wide by turns, and a bullet's ring loses its
// shape. The desktop's scale factor is rounded to a whole number instead (1.5
// becomes 2), whether it comes from the screen's dots per inch or from the
// per-screen factors a desktop hands Qt applications in QT_SCREEN_SCALE_FACTORS,
// unless the player chose Qt's rounding policy themselves. So is the player's
// own enlargement, QT_SCALE_FACTOR: a player who asks for 1.5 wants a larger
// game, and 2 gives one whose pixels stay square and even, where 1.5 would
// draw every other pixel twice as wide. Choosing Qt's rounding policy keeps
// every factor as given.

#include <string>

namespace platform::qt {

// QT_SCREEN_SCALE_FACTORS with every factor rounded to a whole number, at
// least 1: "1.5;DP-1=2.25" becomes "2;DP-1=2". What is not a number is kept.
std::string whole_screen_factors(const std::string& factors);

// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS rounded in the environment,
// unless QT_SCALE_FACTOR_ROUNDING_POLICY is set.
void round_scale_variables();

// The policy and the variables; call before the QApplication is made.
void round_scale_to_whole_pixels();

}  // namespace platform::qt
