#include "core/label_text.h"

#include <cmath>

namespace core {

std::string number_text(long value) {
    std::string text = value < 0 ? std::string() : std::string(" ");
    text += std::to_string(value);
    return text;
}

std::string number_text(float value) {
    return number_text(std::lround(value));
}

std::string position_text(const platform::sprite& s) {
    return number_text(s.left()) + "," + number_text(s.top());
}

std::string hit_point_text(std::int16_t hit_points) {
    return "HitPoint: " + number_text(static_cast<long>(hit_points));
}

std::string captured_text(std::int16_t captured_count) {
    return number_text(static_cast<long>(captured_count)) + "/3";
}

}  // namespace core
