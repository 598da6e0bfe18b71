#pragma once
// The texts the labels show.

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace core {

// Decimal digits, after "-" when negative and after one space otherwise: 3 -> " 3", -1 -> "-1".
std::string number_text(long value);
// A float position holding a whole number of twips, written without a decimal point.
std::string number_text(float value);
// " 512, 512": Left and Top as the sprite holds them.
std::string position_text(const platform::sprite& s);
// "HitPoint:  3"
std::string hit_point_text(std::int16_t hit_points);
// " 0/3"
std::string captured_text(std::int16_t captured_count);

}  // namespace core
