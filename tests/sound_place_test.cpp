// SPDX-License-Identifier: GPL-3.0-or-later
// Where a cue is heard: its side from the pan, its height from the pitch.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/common/sound_place.h"

namespace {

// Checks how an offset from the listener becomes a left gain, a right gain and a playing rate, one
// offset to a row.
struct place_case {
    float x, y;
    float left, right;  // the gains expected
    float rate;
};

class heard_at : public testing::TestWithParam<place_case> {};

TEST_P(heard_at, pans_with_equal_power_and_pitches_by_height) {
    const auto& c = GetParam();
    const auto heard = platform::place_heard(c.x, c.y);
    EXPECT_NEAR(heard.left, c.left, 1e-3);
    EXPECT_NEAR(heard.right, c.right, 1e-3);
    EXPECT_NEAR(heard.left * heard.left + heard.right * heard.right, 1.0, 1e-4) << "the same loudness anywhere";
    EXPECT_NEAR(heard.rate, c.rate, 1e-3);
}

constexpr float r = platform::heard_reach;
const float half = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(places, heard_at,
                         testing::Values(place_case{0, 0, half, half, 1}, place_case{-r, 0, 1, 0, 1},
                                         place_case{r, 0, 0, 1, 1}, place_case{-3 * r, 0, 1, 0, 1},
                                         place_case{r / 2, 0, 0.3827f, 0.9239f, 1},
                                         place_case{0, -r, half, half, 1.2599f},
                                         place_case{0, 4 * r, half, half, 0.7937f}));

}  // namespace
