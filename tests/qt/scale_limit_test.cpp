// SPDX-License-Identifier: GPL-3.0-or-later
// The scale factors the game refuses before it starts: what Qt would draw at
// with no window, crash at or allocate without end for, and only those. What
// Qt ignores, and every usable factor, a desktop's per-screen lists with
// their trailing ';' among them, starts the game.

#include <gtest/gtest.h>

#include <string>

#include <QByteArray>
#include <QtGlobal>

#include "platform/qt/scale_limit.h"

namespace {

struct scale_case {
    const char* scale;    // QT_SCALE_FACTOR
    const char* screens;  // QT_SCREEN_SCALE_FACTORS
    bool rounded;
    const char* refused;  // the variable at fault, or null: usable
    const char* words;    // in the reason, when refused
};

const scale_case cases[] = {
    // usable
    {"", "", true, nullptr, nullptr},
    {"2", "", true, nullptr, nullptr},
    {"8", "", true, nullptr, nullptr},
    {"8.4", "", true, nullptr, nullptr},  // 8 once rounded
    {"0.3", "", true, nullptr, nullptr},  // 1 once rounded
    {"0.5", "", false, nullptr, nullptr},
    {"abc", "", true, nullptr, nullptr},  // Qt ignores what is not a number
    {"2", "4", true, nullptr, nullptr},
    {"", "eDP-1=1.25;DP-1=2;", true, nullptr, nullptr},
    {"4", "0;-3;nan;x;DP-1=", true, nullptr, nullptr},  // screen factors Qt passes over
    // not a scale at all
    {"0", "", true, "QT_SCALE_FACTOR", "above 0"},
    {"-1", "", true, "QT_SCALE_FACTOR", "above 0"},
    {"-0.5", "", false, "QT_SCALE_FACTOR", "above 0"},
    {"nan", "", true, "QT_SCALE_FACTOR", "above 0"},
    {"inf", "", true, "QT_SCALE_FACTOR", "above 0"},
    {"", "1;inf", true, "QT_SCREEN_SCALE_FACTORS", "above 0"},
    // too large, alone or together
    {"100", "", true, "QT_SCALE_FACTOR", "100 times"},
    {" 100 ", "", true, "QT_SCALE_FACTOR", "100 times"},  // Qt reads it so
    {"1e9", "", true, "QT_SCALE_FACTOR", "1e+09 times"},
    {"1e300", "", true, "QT_SCALE_FACTOR", "1e+300 times"},
    {"8.6", "", true, "QT_SCALE_FACTOR", "9 times"},
    {"8.2", "", false, "QT_SCALE_FACTOR", "8.2 times"},
    {"", "100", true, "QT_SCREEN_SCALE_FACTORS", "100 times"},
    {"", "DP-1=1;HDMI-1=100", true, "QT_SCREEN_SCALE_FACTORS", "100 times"},
    {"3", "3", true, "QT_SCREEN_SCALE_FACTORS", "with QT_SCALE_FACTOR at 3 would draw the game at 9 times"},
    {"2.5", "2.6", true, "QT_SCREEN_SCALE_FACTORS", "at 9 times"},  // 3 x 3
};

TEST(scale_limit, factors_qt_cannot_draw_the_game_at_are_refused_and_only_those) {
    for (const auto& c : cases) {
        const std::string what = std::string("'") + c.scale + "' '" + c.screens + "'" + (c.rounded ? "" : " as given");
        const auto refusal = platform::qt::refuse_scale(c.scale, c.screens, c.rounded);
        if (!c.refused) {
            EXPECT_FALSE(refusal) << what << ": " << refusal->reason;
            continue;
        }
        ASSERT_TRUE(refusal) << what;
        EXPECT_EQ(refusal->variable, c.refused) << what;
        EXPECT_EQ(refusal->given, std::string(refusal->variable == "QT_SCALE_FACTOR" ? c.scale : c.screens)) << what;
        EXPECT_NE(refusal->reason.find(c.words), std::string::npos) << what << ": " << refusal->reason;
        EXPECT_NE(refusal->reason.find("at most 8"), std::string::npos) << what << ": " << refusal->reason;
    }
}

TEST(scale_limit, the_environment_is_read_rounded_unless_the_rounding_policy_is_set) {
    qputenv("QT_SCALE_FACTOR", QByteArray("8.4"));
    EXPECT_FALSE(platform::qt::refuse_scale_of_environment());
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", QByteArray("PassThrough"));
    EXPECT_TRUE(platform::qt::refuse_scale_of_environment());
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray("DP-1=12;"));
    const auto refusal = platform::qt::refuse_scale_of_environment();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->given, "DP-1=12;");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

}  // namespace
