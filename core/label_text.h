// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the labels show. They are built in a small buffer of their own,
// since the hit checks rewrite their labels several times on every bullet tick.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace core {

class label_text {
public:
    label_text() = default;
    explicit label_text(std::string_view s) { append(s); }
    std::string_view view() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    // Longer texts are cut at the buffer's end; no label text comes near it.
    // Inline, and the whole piece copied by its own length where it fits, so
    // that a constant piece ("/3", ",") is copied as one store.
    label_text& append(std::string_view s) {
        const std::size_t n = s.size() <= capacity - size_ ? s.size() : capacity - size_;
        if (n == s.size()) {
            std::memcpy(data_ + size_, s.data(), s.size());
        } else {
            std::memcpy(data_ + size_, s.data(), n);
        }
        size_ += n;
        return *this;
    }
    label_text& append(const label_text& t) { return append(t.view()); }
    label_text& append(char c) {
        if (size_ < capacity) data_[size_++] = c;
        return *this;
    }
    // Decimal digits, after "-" when negative and after one space otherwise,
    // written in place: the hit checks write a count on every bullet tick.
    label_text& append_number(long value);
    friend bool operator==(const label_text& a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& os, const label_text& t) { return os << t.view(); }

private:
    static constexpr std::size_t capacity = 32;
    char data_[capacity]{};
    std::size_t size_ = 0;
};

// Decimal digits, after "-" when negative and after one space otherwise: 3 -> " 3", -1 -> "-1".
label_text number_text(long value);
// A float position holding a whole number of twips, written without a decimal point.
label_text number_text(float value);
// " 512, 512": Left and Top as the sprite holds them.
label_text position_text(const platform::sprite& s);
// "HitPoint:  3"
label_text hit_point_text(std::int16_t hit_points);
// " 0/3"
label_text captured_text(std::int16_t captured_count);

}  // namespace core
