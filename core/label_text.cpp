// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/label_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace core {

label_text& label_text::append(std::string_view s) {
    const std::size_t n = std::min(s.size(), capacity - size_);
    std::memcpy(data_ + size_, s.data(), n);
    size_ += n;
    return *this;
}

label_text number_text(long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    label_text text(value < 0 ? "" : " ");
    return text.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

label_text number_text(float value) { return number_text(std::lround(value)); }

label_text position_text(const platform::sprite& s) {
    return number_text(s.left()).append(",").append(number_text(s.top()));
}

label_text hit_point_text(std::int16_t hit_points) {
    return label_text("HitPoint: ").append(number_text(static_cast<long>(hit_points)));
}

label_text captured_text(std::int16_t captured_count) {
    return number_text(static_cast<long>(captured_count)).append("/3");
}

}  // namespace core
