// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scales the game can be drawn at. Qt takes QT_SCALE_FACTOR as any
// number at all: at 0, a negative one, nan or inf it shows no window and
// says nothing; at 90 or more the window is wider than X11's 32767 pixels
// and the program crashes; at 1000 it allocates without end. The game is
// drawn at most at largest_scale: there its window is 2712 x 2544 pixels,
// more than a 4K screen holds and, with a title bar, well within an 8K one;
// it keeps every beat of its 64 Hz clock and 78 MB of memory. Past it the
// cost grows with the square of the scale (in the first 3 s at 1 the clock
// beat 191 times, at 16 165, at 48 41, at 64 not at all, with 1.8 GB). A
// factor the game cannot use is refused in one line before anything is
// made, not clamped: the player asked for that size, and a smaller window
// than asked for, without a word, would be a surprise of its own.

#include <optional>
#include <string>

namespace platform::qt {

inline constexpr int largest_scale = 8;

// Why the scale factors given cannot draw the game: the variable at fault,
// its value as given, and the reason in words that follow "NAME=VALUE: ".
struct scale_refusal {
    std::string variable;
    std::string given;
    std::string reason;
};

// The factors as Qt reads them (QT_SCALE_FACTOR any number; each of
// QT_SCREEN_SCALE_FACTORS' entries "f" or "name=f", split on ';', one above
// 0), rounded as the game rounds them when `rounded`. What Qt cannot read as
// a number it ignores, and so does this. The game's scale is
// QT_SCALE_FACTOR times a screen's factor: every such product must be above
// 0, finite and at most largest_scale.
std::optional<scale_refusal> refuse_scale(const std::string& scale_factor, const std::string& screen_factors,
                                          bool rounded);

// The same for the environment, rounded unless
// QT_SCALE_FACTOR_ROUNDING_POLICY is set; call before the QApplication is made.
std::optional<scale_refusal> refuse_scale_of_environment();

}  // namespace platform::qt
