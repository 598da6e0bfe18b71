// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 15 twips to a logical pixel; a position is floored to its pixel. Qt's
// high-DPI scaling then maps logical pixels to device pixels.

#include <cmath>

namespace platform::qt {

inline constexpr float twips_per_pixel = 15.0F;

inline int to_pixels(float twips) { return static_cast<int>(std::floor(twips / twips_per_pixel)); }
inline float to_twips(int pixels) { return static_cast<float>(pixels) * twips_per_pixel; }

}  // namespace platform::qt
