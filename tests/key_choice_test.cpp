// SPDX-License-Identifier: GPL-3.0-or-later
// The player's keys: places on the keyboard, the presets, a key taken from
// the action that had it, and what the settings store gives back, hostile
// values included.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/fake/fake_settings.h"
#include "platform/common/key_choice.h"
#include "platform/common/key_settings.h"

namespace {

using platform::device_action;
using platform::key_choice;
using platform::key_preset;

// Tests the table of key places, the choice that assigns places to actions, and its trip as text
// through a settings store. This helper turns a code into its place and records a failure if there
// is none, so a mistyped code is not mistaken for a key without an action. Places are compared by
// address, each being one entry of a shared table. A choice is read both ways: action_at goes from
// place to action, key_of from action and slot to place. The settings tests save first, and some
// then spoil one stored value before loading.
const platform::key_place* at(std::string_view code) {
    const platform::key_place* place = platform::place_of_code(code);
    EXPECT_NE(place, nullptr) << code;
    return place;
}

TEST(key_places, each_names_one_place_by_code_and_by_x11_key_code) {
    std::set<std::string_view> codes;
    std::set<int> keycodes;
    for (const platform::key_place& p : platform::key_places()) {
        // insert reports false in second for a value already in the set, so a repeated code or key
        // code fails at the entry that repeats it.
        EXPECT_TRUE(codes.insert(p.code).second) << p.code;
        EXPECT_TRUE(keycodes.insert(p.x11_keycode).second) << p.code;
        // The lookup must return the table's own entry, not an equal copy; the loop takes p by
        // reference so that its address is that entry's.
        EXPECT_EQ(platform::place_of_x11(p.x11_keycode), &p);
        EXPECT_FALSE(p.us_name.empty()) << p.code;
    }
    // Spot checks against a PC keyboard's key codes (the kernel's + 8).
    EXPECT_EQ(at("KeyW")->x11_keycode, 25);
    EXPECT_EQ(at("KeyA")->x11_keycode, 38);
    EXPECT_EQ(at("Space")->x11_keycode, 65);
    EXPECT_EQ(at("ArrowUp")->x11_keycode, 111);
    EXPECT_EQ(at("Escape")->x11_keycode, 9);
    // Alt opens the menus: no action may have it.
    EXPECT_EQ(platform::place_of_code("AltLeft"), nullptr);
    // 64 is the left Alt key's X11 code, so the key is absent by either way of looking it up.
    EXPECT_EQ(platform::place_of_x11(64), nullptr);
}

// The preset's own key for each direction, or null where it has none beside the arrow.
struct preset_case {
    key_preset preset;
    const char* left;
    const char* up;
    const char* right;
    const char* down;
};

class key_presets : public testing::TestWithParam<preset_case> {};

TEST_P(key_presets, keep_the_arrows_space_and_escape_beside_their_own_keys) {
    const preset_case& c = GetParam();
    const key_choice keys(c.preset);
    const std::pair<device_action, const char*> own[] = {{device_action::left, c.left},
                                                         {device_action::up, c.up},
                                                         {device_action::right, c.right},
                                                         {device_action::down, c.down}};
    // In the same order as own, since the loop pairs the two arrays by index.
    const char* arrows[] = {"ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(keys.action_at(at(arrows[k])), own[k].first) << arrows[k];
        // The null entries must be skipped: at() takes a string_view, which cannot be built from a
        // null pointer.
        if (own[k].second) {
            EXPECT_EQ(keys.action_at(at(own[k].second)), own[k].first) << own[k].second;
        }
    }
    EXPECT_EQ(keys.action_at(at("Space")), device_action::fire);
    EXPECT_EQ(keys.action_at(at("Escape")), device_action::exit);
    // Pause stays its item's shortcut alone; any other key is itself.
    EXPECT_EQ(keys.key_of(device_action::pause, 0), nullptr);
    EXPECT_FALSE(keys.action_at(at("KeyP")));
    EXPECT_FALSE(keys.action_at(at("KeyQ")));
    // A null place is accepted and has no action, so callers can pass on a failed lookup as it is.
    EXPECT_FALSE(keys.action_at(nullptr));
}

// The columns run left, up, right, down, so the last row reads H, K, L, J and not in keyboard
// order.
INSTANTIATE_TEST_SUITE_P(each, key_presets,
                         testing::Values(preset_case{key_preset::arrows, nullptr, nullptr, nullptr, nullptr},
                                         preset_case{key_preset::wasd, "KeyA", "KeyW", "KeyD", "KeyS"},
                                         preset_case{key_preset::hjkl, "KeyH", "KeyK", "KeyL", "KeyJ"}));

TEST(key_choice, a_key_chosen_for_one_action_leaves_the_one_that_had_it) {
    key_choice keys(key_preset::wasd);
    // choose returns the action that lost the key. W sat in slot 0 of up, which becomes empty,
    // while ArrowUp stays in slot 1 and does not move forward.
    EXPECT_EQ(keys.choose(device_action::fire, 1, at("KeyW")), device_action::up);
    EXPECT_EQ(keys.action_at(at("KeyW")), device_action::fire);
    EXPECT_EQ(keys.key_of(device_action::up, 0), nullptr);
    EXPECT_EQ(keys.key_of(device_action::up, 1), at("ArrowUp"));
    // Into the other slot of its own action: it moves, and nobody lost it.
    EXPECT_EQ(keys.choose(device_action::fire, 0, at("KeyW")), std::nullopt);
    // W replaces Space in slot 0 and leaves slot 1 empty. The stored text lists only filled slots,
    // hence "KeyW" alone.
    EXPECT_EQ(keys.key_of(device_action::fire, 0), at("KeyW"));
    EXPECT_EQ(keys.key_of(device_action::fire, 1), nullptr);
    EXPECT_EQ(keys.stored(device_action::fire), "KeyW");
    // Space, left without an action, is itself again.
    EXPECT_FALSE(keys.action_at(at("Space")));
    // A null place clears the slot. With both slots empty the action is stored as the word "none".
    keys.choose(device_action::fire, 0, nullptr);
    EXPECT_EQ(keys.stored(device_action::fire), "none");
}

TEST(key_settings, what_is_saved_comes_back_and_nothing_saved_gives_the_defaults) {
    fake::settings store;
    const platform::loaded_keys fresh = platform::load_keys(store);
    EXPECT_EQ(fresh.keys, key_choice());
    EXPECT_EQ(fresh.problem, "");
    for (const key_preset preset : platform::every_preset) {
        key_choice keys(preset);
        // One action gains a key and another loses its only one, so the comparison covers changes
        // to a preset and not just the preset itself.
        keys.choose(device_action::pause, 0, at("KeyP"));
        keys.choose(device_action::exit, 0, nullptr);
        EXPECT_TRUE(platform::save_keys(store, keys));
        const platform::loaded_keys loaded = platform::load_keys(store);
        EXPECT_EQ(loaded.keys, keys) << platform::preset_caption(preset);
        EXPECT_EQ(loaded.problem, "");
    }
    // Every pass writes to the same store, so these are the values of the last preset, hjkl.
    EXPECT_EQ(store.values.at("keys/up"), "KeyK ArrowUp");
    EXPECT_EQ(store.values.at("keys/exit"), "none");
    // Makes the store refuse to save; save_keys must pass that on as false.
    store.saves = false;
    EXPECT_FALSE(platform::save_keys(store, key_choice()));
}

// The value is a std::string so that it can hold a zero byte or a very long text.
struct hostile_case {
    const char* name;
    std::string value;
};

class hostile_keys : public testing::TestWithParam<hostile_case> {};

TEST_P(hostile_keys, give_the_defaults_and_one_line_naming_the_setting) {
    fake::settings store;
    // Valid keys other than the defaults are stored first. One bad value must discard them all, so
    // a loader that kept the good settings would fail the comparison.
    platform::save_keys(store, key_choice(key_preset::hjkl));
    store.values.insert_or_assign(GetParam().name, GetParam().value);
    const platform::loaded_keys loaded = platform::load_keys(store);
    EXPECT_EQ(loaded.keys, key_choice());
    EXPECT_NE(loaded.problem.find(GetParam().name), std::string::npos) << loaded.problem;
    EXPECT_EQ(loaded.problem.find('\n'), std::string::npos);
    EXPECT_LT(loaded.problem.size(), 120u);  // not the value, whatever its length
}

// Among the rejected values are three keys for one action, the same key twice, wrong letter case,
// a doubled space and a key another action holds. The length 10 in "Space\0KeyW" is given because
// a plain literal would be cut at the zero byte: 5 + 1 + 4.
INSTANTIATE_TEST_SUITE_P(each, hostile_keys,
                         testing::Values(hostile_case{"keys/up", ""}, hostile_case{"keys/up", "KeyW KeyE KeyR"},
                                         hostile_case{"keys/up", "KeyW KeyW"}, hostile_case{"keys/up", "keyw"},
                                         hostile_case{"keys/up", "KeyW  ArrowUp"}, hostile_case{"keys/up", "AltLeft"},
                                         hostile_case{"keys/down", "KeyK"},  // up's already
                                         hostile_case{"keys/fire", std::string("Space\0KeyW", 10)},
                                         hostile_case{"keys/fire", "\x1b[2J\xff\xfe"},
                                         hostile_case{"keys/left", std::string(100000, 'K')},
                                         hostile_case{"keys/exit", "none none"}));

}  // namespace
