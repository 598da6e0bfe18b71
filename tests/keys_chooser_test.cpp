// SPDX-License-Identifier: GPL-3.0-or-later
// What a Keys window does whatever draws it: a slot waits for a key, the key
// is taken from the action that had it and the player is told by the name
// the layout gives it, a key that cannot be chosen keeps the slot waiting,
// Clear and the presets stop the waiting; and the names a page learns.

#include <gtest/gtest.h>

#include "platform/common/keys_chooser.h"
#include "platform/common/layout_names.h"

namespace {

using platform::device_action;
using platform::key_choice;
using platform::keys_chooser;

const platform::key_place& at(std::string_view code) {
    const platform::key_place* place = platform::place_of_code(code);
    EXPECT_NE(place, nullptr) << code;
    return *place;
}

TEST(keys_chooser, a_key_taken_from_another_action_says_so_by_its_layout_name) {
    keys_chooser chooser{key_choice()};
    chooser.wait_for_key({device_action::fire, 1});
    chooser.take(&at("ArrowUp"), "Up");
    EXPECT_FALSE(chooser.waiting());
    EXPECT_EQ(chooser.warning(), "Up was taken by Up, which now goes without it.");
    EXPECT_EQ(chooser.chosen().action_at(&at("ArrowUp")), device_action::fire);
    EXPECT_EQ(chooser.chosen().key_of(device_action::up, 0), nullptr);
    // A key nobody had: no warning, and the last one is gone.
    chooser.wait_for_key({device_action::up, 0});
    EXPECT_EQ(chooser.warning(), "");
    chooser.take(&at("KeyW"), "Z");
    EXPECT_EQ(chooser.warning(), "");
    EXPECT_EQ(chooser.chosen().key_of(device_action::up, 0), &at("KeyW"));
}

TEST(keys_chooser, a_key_that_cannot_be_chosen_keeps_the_slot_waiting) {
    keys_chooser chooser{key_choice()};
    chooser.take(&at("KeyW"), "W");  // no slot waits: nothing happens
    EXPECT_EQ(chooser.chosen(), key_choice());
    chooser.wait_for_key({device_action::left, 0});
    chooser.take(nullptr, "");
    ASSERT_TRUE(chooser.waiting());
    EXPECT_EQ(*chooser.waiting(), (platform::key_slot{device_action::left, 0}));
    EXPECT_EQ(chooser.warning(), platform::keys_words::cannot_choose);
    EXPECT_EQ(chooser.chosen(), key_choice());
}

TEST(keys_chooser, clear_presets_and_the_defaults_stop_the_waiting_and_the_warning) {
    struct step_case {
        const char* what;
        void (*step)(keys_chooser&);
        key_choice expected;
    };
    key_choice no_up(platform::key_preset::hjkl);
    no_up.choose(device_action::up, 0, nullptr);
    no_up.choose(device_action::up, 1, nullptr);
    const step_case cases[] = {
        {"clear", [](keys_chooser& c) { c.clear(device_action::up); }, no_up},
        {"wasd", [](keys_chooser& c) { c.choose(key_choice(platform::key_preset::wasd)); },
         key_choice(platform::key_preset::wasd)},
        {"defaults", [](keys_chooser& c) { c.choose(key_choice()); }, key_choice()},
    };
    for (const step_case& c : cases) {
        keys_chooser chooser{key_choice(platform::key_preset::hjkl)};
        chooser.wait_for_key({device_action::fire, 0});
        chooser.take(nullptr, "");
        c.step(chooser);
        EXPECT_FALSE(chooser.waiting()) << c.what;
        EXPECT_EQ(chooser.warning(), "") << c.what;
        EXPECT_EQ(chooser.chosen(), c.expected) << c.what;
    }
}

struct name_case {
    const char* code;
    const char* key;
    const char* upper;
    const char* name;
};

class layout_name : public testing::TestWithParam<name_case> {};

TEST_P(layout_name, is_one_printable_character_or_the_us_name) {
    const name_case& c = GetParam();
    platform::layout_names names;
    names.learn(at(c.code), c.key, c.upper);
    EXPECT_EQ(names.name(at(c.code)), c.name);
    EXPECT_EQ(names.name(at("KeyQ")), "Q");  // unlearned
}

INSTANTIATE_TEST_SUITE_P(each, layout_name,
                         testing::Values(name_case{"KeyW", "z", "Z", "Z"},                 // AZERTY
                                         name_case{"Digit1", "&", "&", "&"},               // AZERTY's digits
                                         name_case{"BracketLeft", "ü", "Ü", "Ü"},          // German
                                         name_case{"Minus", "ß", "SS", "SS"},              // upper case of its own
                                         name_case{"KeyE", "Dead", "DEAD", "E"},           // a named key: not a name
                                         name_case{"Space", " ", " ", "Space"},            // a space shows as nothing
                                         name_case{"Enter", "Enter", "ENTER", "Enter"},    // a named key
                                         name_case{"Numpad1", "1", "1", "Num 1"},          // the keypad keeps its own
                                         name_case{"KeyA", "", "", "A"},                   // nothing said
                                         name_case{"KeyA", "a\xcc\x81", "A\xcc\x81", "A"}  // two code points
                                         ));

TEST(layout_names, a_later_key_at_the_place_renames_it) {
    platform::layout_names names;
    names.learn(at("KeyW"), "w", "W");
    names.learn(at("KeyW"), "z", "Z");
    EXPECT_EQ(names.name(at("KeyW")), "Z");
}

}  // namespace
