// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/label_text.h"

#include <charconv>
#include <cmath>

namespace core {

label_text& label_text::append_number(long value) {
    append(value < 0 ? '-' : ' ');
    // The magnitude in unsigned arithmetic, where the most negative long has one too.
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    const auto written = std::to_chars(data_ + size_, data_ + capacity, magnitude);
    if (written.ec == std::errc()) {
        size_ = static_cast<std::size_t>(written.ptr - data_);
        return *this;
    }
    // Too long for what is left of the buffer: cut at its end, as append does.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    return append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

label_text number_text(long value) {
    label_text text;
    text.append_number(value);
    return text;
}

label_text number_text(float value) { return number_text(std::lround(value)); }

label_text position_text(const platform::sprite& s) {
    label_text text;
    text.append_number(std::lround(s.left())).append(',').append_number(std::lround(s.top()));
    return text;
}

label_text hit_point_text(std::int16_t hit_points) {
    label_text text("HitPoint: ");
    text.append_number(hit_points);
    return text;
}

label_text captured_text(std::int16_t captured_count) {
    label_text text;
    text.append_number(captured_count).append("/3");
    return text;
}

}  // namespace core
