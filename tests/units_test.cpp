// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to pixels, and where a label lands, as every front end places them.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/common/label_place.h"
#include "platform/common/units.h"

namespace {

// The integer path for whole twips must floor as the float division does.
TEST(units, whole_twips_floor_to_the_pixel_the_division_gives) {
    for (int twips = 0; twips < 1'000'000; ++twips) {
        const auto t = static_cast<float>(twips);
        ASSERT_EQ(platform::to_pixels(t), static_cast<int>(std::floor(t / 15.0F))) << twips;
    }
}

TEST(units, other_twips_floor_too) {
    const float cases[] = {-1.0F, -15.0F, -16.0F, 14.99F, 15.5F, 1.0e6F, 2.5e6F, -0.5F};
    for (const float t : cases) EXPECT_EQ(platform::to_pixels(t), static_cast<int>(std::floor(t / 15.0F))) << t;
    EXPECT_EQ(platform::to_twips(32), 480.0F);
}

TEST(label_place, a_label_keeps_the_edge_its_alignment_names) {
    platform::label_layout design;
    design.left = 150;   // 10 px
    design.top = 300;    // 20 px
    design.width = 615;  // to 51 px
    const struct {
        platform::text_align align;
        int anchor;
        int left_of_30_px;
    } cases[] = {
        {platform::text_align::left, 10, 10},
        {platform::text_align::right, 51, 21},
        {platform::text_align::centre, 30, 15},
    };
    for (const auto& c : cases) {
        design.align = c.align;
        EXPECT_EQ(platform::label_anchor(design), c.anchor);
        EXPECT_EQ(platform::label_left(design, 30), c.left_of_30_px);
        EXPECT_EQ(platform::label_top(design), 20);
    }
}

}  // namespace
