// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the end-to-end tests type to choose each menu item.

#include "tools/menu_keys/menu_keys.h"

#include <gtest/gtest.h>

#include "app/menu_items.h"

namespace {

struct keys_case {
    const char* name;
    const char* keys;
    friend void PrintTo(const keys_case& c, std::ostream* os) { *os << c.name; }
};

class menu_keys_of : public testing::TestWithParam<keys_case> {};

// Exit is reached going Up: Down from New would pass over Pause while it is
// disabled, and count one Down too many.
INSTANTIATE_TEST_SUITE_P(every_item, menu_keys_of,
                         testing::Values(keys_case{"one", "alt+g Right Right Return"},
                                         keys_case{"two", "alt+g Right Right Down Return"},
                                         keys_case{"three", "alt+g Right Right Down Down Return"},
                                         keys_case{"pause", "alt+g Down Return"}, keys_case{"exit", "alt+g Up Return"},
                                         keys_case{"thisgame", "alt+h Return"},
                                         keys_case{"about", "alt+h Down Return"}));

TEST_P(menu_keys_of, reach_the_item) { EXPECT_EQ(menu_keys::keys_for(GetParam().name), GetParam().keys); }

TEST(menu_keys, reach_every_item_a_click_may_name_and_nothing_else) {
    for (const app::menu_entry& e : app::menu_entries) {
        if (e.script_name.empty()) continue;
        const auto keys = menu_keys::keys_for(e.script_name);
        ASSERT_TRUE(keys) << e.script_name;
        EXPECT_TRUE(keys->ends_with(" Return")) << *keys;
    }
    EXPECT_FALSE(menu_keys::keys_for(""));
    EXPECT_FALSE(menu_keys::keys_for("no_such_item"));
}

}  // namespace
