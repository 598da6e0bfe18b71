// SPDX-License-Identifier: GPL-3.0-or-later
// Reading replay script lines and their values.

#include <gtest/gtest.h>

#include "app/script.h"

namespace {

TEST(replay_script, reads_each_kind_of_event) {
    auto r = script::parse_line("random 0.5 .25 0");
    ASSERT_EQ(r.kind, script::line_kind::event);
    EXPECT_EQ(r.parsed.values, (std::vector<float>{0.5F, 0.25F, 0.0F}));
    r = script::parse_line("key 32767\r");
    ASSERT_EQ(r.kind, script::line_kind::event);
    EXPECT_EQ(r.parsed.number, 32767);
    EXPECT_EQ(r.text, "key 32767") << "the carriage return is dropped";
    EXPECT_EQ(script::parse_line("timer 6").parsed.number, 6);
    EXPECT_EQ(script::parse_line("click thisgame").parsed.name, "thisgame");
    EXPECT_EQ(script::parse_line("answer no").parsed.name, "no");
    EXPECT_EQ(script::parse_line("tick").parsed.kind, script::event_kind::tick);
    EXPECT_EQ(script::parse_line("   ").kind, script::line_kind::skip);
    EXPECT_EQ(script::parse_line("").kind, script::line_kind::skip);
    EXPECT_EQ(script::parse_line("# key 32").kind, script::line_kind::skip);
}

TEST(replay_script, values_round_to_the_nearest_float_below_one) {
    EXPECT_EQ(script::parse_fraction("0.1"), 0.1F);
    EXPECT_EQ(script::parse_fraction("0.99999997"), 0.99999994F);
    EXPECT_FALSE(script::parse_fraction("0.99999999").has_value()) << "rounds to 1";
    EXPECT_FALSE(script::parse_fraction("1").has_value());
    EXPECT_FALSE(script::parse_fraction("").has_value());
    EXPECT_FALSE(script::parse_fraction("0x0.8").has_value());
    EXPECT_FALSE(script::parse_fraction("nan").has_value());
    EXPECT_FALSE(script::parse_fraction("5e-1").has_value());
}

}  // namespace
