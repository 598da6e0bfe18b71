// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store headless: what the game's own tests keep their
// settings in, with a save that fails when a test asks.

#include <gtest/gtest.h>

#include "platform/fake/fake_settings.h"

namespace {

TEST(fake_settings, keeps_each_value_under_its_name_and_gives_the_fallback_for_the_rest) {
    fake::settings store;
    platform::settings& s = store;
    EXPECT_EQ(s.get("sound", "on"), "on");
    EXPECT_TRUE(s.set("sound", "off"));
    EXPECT_TRUE(s.set("speed", ""));
    EXPECT_EQ(s.get("sound", "on"), "off");
    EXPECT_EQ(s.get("speed", "normal"), "") << "an empty value is a value";
    EXPECT_EQ(s.get("Sound", "on"), "on") << "names are told apart by case";
    EXPECT_TRUE(s.set("sound", "on"));
    EXPECT_EQ(s.get("sound", "x"), "on");
}

TEST(fake_settings, a_save_that_fails_says_so_and_the_value_holds_for_the_run) {
    fake::settings store;
    store.saves = false;
    platform::settings& s = store;
    EXPECT_FALSE(s.set("keys", "wasd"));
    EXPECT_EQ(s.get("keys", "arrows"), "wasd");
}

}  // namespace
