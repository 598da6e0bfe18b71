// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sprite coordinate sampled into the game's 16-bit fields: nearest whole
// twip, ties to even (the default rounding, which lrint takes). Positions in
// play are whole twips, so this is exact.

#include <cmath>
#include <cstdint>

namespace core {

inline std::int16_t sample(float twips) { return static_cast<std::int16_t>(std::lrint(twips)); }

}  // namespace core
