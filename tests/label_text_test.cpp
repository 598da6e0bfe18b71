// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the labels show.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/label_text.h"
#include "platform/fake/fake_platform.h"

namespace {

// The text is compared exactly, with its leading space. The value is a long so that the table can
// reach both ends of that type.
struct number_case {
    long value;
    const char* text;
    friend void PrintTo(const number_case& c, std::ostream* os) { *os << c.value; }
};

class number_text : public testing::TestWithParam<number_case> {};

// The long and the float overloads must give the same text wherever a float can hold the number.
TEST_P(number_text, leads_with_a_space_or_a_minus) {
    EXPECT_EQ(core::number_text(GetParam().value), GetParam().text);
    // A float holds every whole number up to 2^24 exactly; beyond, no position lies.
    if (GetParam().value >= -(1L << 24) && GetParam().value <= 1L << 24) {
        // LONG_MAX shows why the range is limited: as a float it would round up to 2^63 and no
        // longer be the number in the table.
        EXPECT_EQ(core::number_text(static_cast<float>(GetParam().value)), GetParam().text);
    }
}

// The values sit where the digit count changes, such as 9 and 10 or 99 and 100, and at the ends of
// the range. LONG_MIN has a case of its own because its positive counterpart does not fit in a
// long, so negating it first would overflow. The 19-digit texts need a 64-bit long.
INSTANTIATE_TEST_SUITE_P(values, number_text,
                         testing::Values(number_case{3, " 3"}, number_case{0, " 0"}, number_case{9, " 9"},
                                         number_case{10, " 10"}, number_case{99, " 99"}, number_case{100, " 100"},
                                         number_case{3584, " 3584"}, number_case{4864, " 4864"},
                                         number_case{32767, " 32767"}, number_case{-1, "-1"}, number_case{-9, "-9"},
                                         number_case{-10, "-10"}, number_case{-15, "-15"},
                                         number_case{-32768, "-32768"}, number_case{LONG_MAX, " 9223372036854775807"},
                                         number_case{LONG_MIN + 1, "-9223372036854775807"},
                                         number_case{LONG_MIN, "-9223372036854775808"}));

// The buffer holds 32 characters. After 25 there is room for 7: a space and six digits. So 1234567
// loses its last digit and reads like 123456, which fits exactly, and a full buffer takes nothing
// more.
TEST(label_text, a_number_past_the_buffers_end_is_cut_there_as_any_text) {
    const std::string start(25, 'x');
    EXPECT_EQ(core::label_text(start).append_number(LONG_MIN), start + "-922337");
    EXPECT_EQ(core::label_text(start).append_number(1234567), start + " 123456");
    EXPECT_EQ(core::label_text(start).append_number(123456), start + " 123456");
    EXPECT_EQ(core::label_text(std::string(32, 'x')).append_number(5), std::string(32, 'x'));
}

// The sign place belongs to the number, which is why HitPoint shows two spaces before 3 and one
// before -1.
TEST(label_text, position_hit_points_and_captures) {
    fake::sprite s(false);
    s.set_left(512);
    s.set_top(3584);
    EXPECT_EQ(core::position_text(s), " 512, 3584");
    EXPECT_EQ(core::hit_point_text(3), "HitPoint:  3");
    EXPECT_EQ(core::hit_point_text(-1), "HitPoint: -1");
    EXPECT_EQ(core::captured_text(0), " 0/3");
    EXPECT_EQ(core::captured_text(3), " 3/3");
    EXPECT_EQ(core::captured_text(-32768), "-32768/3");
    EXPECT_EQ(core::hit_point_text(32767), "HitPoint:  32767");
    // A negative left puts its minus where the leading space stood, so the label does not grow by
    // a character.
    s.set_left(-15);
    s.set_top(0);
    EXPECT_EQ(core::position_text(s), "-15, 0");
}

}  // namespace
