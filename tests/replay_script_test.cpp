// SPDX-License-Identifier: GPL-3.0-or-later
// Reading replay script lines and their values.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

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

// A locale whose decimal point is a comma: an installed one, or else one
// made for this test with glibc's localedef (Debian's locales package) in a
// folder of its own that LOCPATH points to. Empty where neither is possible.
std::string comma_locale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name)) return name;
    }
    char folder[] = "/tmp/zorblat-locale-XXXXXX";
    if (!mkdtemp(folder)) return "";
    const std::string made = std::string(folder) + "/de_DE.UTF-8";
    const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return "";
    setenv("LOCPATH", folder, 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") ? "de_DE.UTF-8" : "";
}

// Qt takes the player's locale, whose decimal point may be a comma: a
// recording must still read and write "0.5", or a played game draws 0 where
// the recorded one drew a half.
TEST(replay_script, values_read_and_write_with_a_point_under_a_comma_locale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const std::string comma = comma_locale();
    if (comma.empty()) GTEST_SKIP() << "no locale with a decimal comma to be had";
    const auto back = script::parse_fraction("0.5");
    const std::string text = script::fraction_text(0.25F);
    std::setlocale(LC_ALL, before.c_str());
    if (const char* made = std::getenv("LOCPATH"); made && std::string_view(made).starts_with("/tmp/zorblat-locale-")) {
        std::filesystem::remove_all(made);
    }
    EXPECT_EQ(back, 0.5F) << comma;
    EXPECT_EQ(text, "0.25") << comma;
}

}  // namespace
