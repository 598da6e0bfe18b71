// SPDX-License-Identifier: GPL-3.0-or-later
// The random values a recording writes: the very text the standard library's
// shortest fixed-format std::to_chars writes, which every recording and
// trace so far holds, now from code that builds where no floating-point
// to_chars exists (the browser's C++ library).

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/script.h"

namespace {

std::string to_chars_text(float value) {
    char text[256];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    EXPECT_EQ(error, std::errc{});
    return std::string(text, end);
}

void expect_as_to_chars(const std::vector<float>& values) {
    int wrong = 0;
    for (const float v : values) {
        const std::string expected = to_chars_text(v);
        const std::string text = script::fraction_text(v);
        if (text != expected && ++wrong <= 10) {
            ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(v) << ": " << text
                          << " where to_chars writes " << expected;
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << values.size();
}

// What the game draws: k / 2^24 for every 24-bit k, the platforms' random
// sources. The first and last stretches whole, the rest at a prime stride.
TEST(fraction_text, writes_the_game_draws_as_to_chars_does) {
    constexpr std::uint32_t span = 1U << 24;
    std::vector<float> values;
    for (std::uint32_t k = 0; k < span; k += k < 20000 || k > span - 20000 ? 1 : 211) {
        values.push_back(static_cast<float>(k) / 16777216.0F);
    }
    expect_as_to_chars(values);
}

// Any float at all: every exponent from the subnormals to the largest, the
// edges of each binade, signs, and what is no number.
TEST(fraction_text, writes_every_kind_of_float_as_to_chars_does) {
    using limits = std::numeric_limits<float>;
    std::vector<float> values{0.0F,
                              -0.0F,
                              limits::denorm_min(),
                              limits::min(),
                              limits::max(),
                              limits::lowest(),
                              limits::epsilon(),
                              0.1F,
                              0.2F,
                              0.3F,
                              0.5F,
                              0.99999994F,
                              1.0F,
                              1.5F,
                              16777216.0F,
                              16777218.0F,
                              1.0e10F,
                              1.0e20F,
                              -0.25F,
                              -123.456F};
    std::mt19937 generator(24);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        for (const std::uint32_t mantissa : {0U, 1U, 0x7FFFFFU, 0x400000U}) {
            values.push_back(std::bit_cast<float>(exponent << 23 | mantissa));
        }
        for (int i = 0; i < 200; ++i) {
            values.push_back(std::bit_cast<float>(exponent << 23 | (bits(generator) & 0x7FFFFFU)));
        }
    }
    for (int i = 0; i < 20000; ++i) {  // below 1: the script's own range
        values.push_back(std::bit_cast<float>(bits(generator) % 0x3F800000U));
    }
    expect_as_to_chars(values);
    EXPECT_EQ(script::fraction_text(limits::infinity()), to_chars_text(limits::infinity()));
    EXPECT_EQ(script::fraction_text(-limits::infinity()), to_chars_text(-limits::infinity()));
    EXPECT_EQ(script::fraction_text(limits::quiet_NaN()), to_chars_text(limits::quiet_NaN()));
    EXPECT_EQ(script::fraction_text(-limits::quiet_NaN()), to_chars_text(-limits::quiet_NaN()));
}

}  // namespace
