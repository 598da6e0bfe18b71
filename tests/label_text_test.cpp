// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the labels show.

#include <gtest/gtest.h>

#include "core/label_text.h"
#include "platform/fake/fake_platform.h"

namespace {

struct number_case {
    long value;
    const char* text;
    friend void PrintTo(const number_case& c, std::ostream* os) { *os << c.value; }
};

class number_text : public testing::TestWithParam<number_case> {};

TEST_P(number_text, leads_with_a_space_or_a_minus) {
    EXPECT_EQ(core::number_text(GetParam().value), GetParam().text);
    EXPECT_EQ(core::number_text(static_cast<float>(GetParam().value)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(values, number_text,
                         testing::Values(number_case{3, " 3"}, number_case{0, " 0"}, number_case{3584, " 3584"},
                                         number_case{-1, "-1"}, number_case{-15, "-15"}, number_case{4864, " 4864"}));

TEST(label_text, position_hit_points_and_captures) {
    fake::sprite s(false);
    s.set_left(512);
    s.set_top(3584);
    EXPECT_EQ(core::position_text(s), " 512, 3584");
    EXPECT_EQ(core::hit_point_text(3), "HitPoint:  3");
    EXPECT_EQ(core::hit_point_text(-1), "HitPoint: -1");
    EXPECT_EQ(core::captured_text(0), " 0/3");
    EXPECT_EQ(core::captured_text(3), " 3/3");
}

}  // namespace
