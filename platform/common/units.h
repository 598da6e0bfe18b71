// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 15 twips to a logical pixel; a position is floored to its pixel. Every
// front end places what the game asks for by these; the toolkit then maps
// logical pixels to the screen's.

#include <cmath>

namespace platform {

inline constexpr float twips_per_pixel = 15.0F;

// Whole twips, not negative: their pixel.
inline int whole_to_pixels(int twips) { return static_cast<int>(static_cast<unsigned>(twips) / 15U); }
inline int to_pixels(float twips) {
    // Whole, non-negative twips (nearly every position) floor by an integer
    // division, far cheaper than the float division and its floor; below a
    // million twips the float division floors to the same pixel.
    if (twips >= 0.0F && twips < 1.0e6F) {
        const auto whole = static_cast<int>(twips);
        if (static_cast<float>(whole) == twips) return whole_to_pixels(whole);
    }
    return static_cast<int>(std::floor(twips / twips_per_pixel));
}
inline float to_twips(int pixels) { return static_cast<float>(pixels) * twips_per_pixel; }

}  // namespace platform
