// SPDX-License-Identifier: GPL-3.0-or-later
// A controller's buttons and stick as the keys they stand for, in play and in
// the end-of-game box, and held buttons repeating as held keys do.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/common/pad_keys.h"

namespace {

using platform::device_action;
using platform::pad_bit;
using platform::pad_button;
using platform::pad_state;

// One call to press as the keys under test made it. The defaulted equality lets a check compare
// both the action and the held flag at once.
struct pad_press {
    device_action action;
    bool held;
    friend bool operator==(const pad_press&, const pad_press&) = default;
};

// Stands in for the game at the receiving end of pad_keys: it keeps the presses in the order they
// came, so a test can check both their number and their sequence.
struct presses final : platform::input {
    std::vector<pad_press> got;
    void press(device_action action, bool held) override { got.push_back({action, held}); }
};

// Writes presses as text, so that a failed check prints two readable lines rather than raw bytes.
// A press gives its action's number, and a repeat gives the number followed by "h", so {fire,
// false}, {fire, true} reads as the same number twice, the second with an h.
std::string shown(const std::vector<pad_press>& ps) {
    std::string s;
    for (const pad_press& p : ps) s += std::to_string(static_cast<int>(p.action)) + (p.held ? "h " : " ");
    return s;
}

// The controller read every 10 ms, as the desktop reads it.
struct pad_fixture : ::testing::Test {
    presses to;
    // Declared after the recorder it is built on, since members are constructed in the order of
    // their declaration.
    platform::pad_keys keys{to};
    long long now = 1000;

    // Reads the same state every 10 ms and leaves the clock at the first time not yet read, so
    // successive calls join without a gap or a double reading. With for_ms at 100 there are ten
    // readings, and with 10 just one.
    void hold(const pad_state& s, long long for_ms, bool box_open = false) {
        for (long long end = now + for_ms; now < end; now += 10) keys.update(s, now, box_open);
    }
    // Hands over what was recorded and empties the list, so each check sees only the presses since
    // the one before.
    std::vector<pad_press> taken() { return std::exchange(to.got, {}); }
};

pad_state buttons(pad_button b) { return {pad_bit(b), 0, 0}; }
pad_state stick(float x, float y) { return {0, x, y}; }

TEST_F(pad_fixture, each_button_and_stick_position_presses_its_action_once) {
    struct pad_case {
        const char* what;
        pad_state state;
        bool box_open;
        std::vector<pad_press> expected;
    };
    const pad_case cases[] = {
        {"D-pad up", buttons(pad_button::up), false, {{device_action::up, false}}},
        {"D-pad down", buttons(pad_button::down), false, {{device_action::down, false}}},
        {"D-pad left", buttons(pad_button::left), false, {{device_action::left, false}}},
        {"D-pad right", buttons(pad_button::right), false, {{device_action::right, false}}},
        {"A fires", buttons(pad_button::a), false, {{device_action::fire, false}}},
        {"Start pauses", buttons(pad_button::start), false, {{device_action::pause, false}}},
        {"B is nothing in play", buttons(pad_button::b), false, {}},
        {"A answers Yes in the box", buttons(pad_button::a), true, {{device_action::yes, false}}},
        {"B answers No in the box", buttons(pad_button::b), true, {{device_action::no, false}}},
        {"Start is nothing in the box", buttons(pad_button::start), true, {}},
        {"a direction is nothing in the box", buttons(pad_button::up), true, {}},
        {"stick left", stick(-0.9F, 0.1F), false, {{device_action::left, false}}},
        {"stick right", stick(0.6F, 0), false, {{device_action::right, false}}},
        {"stick up", stick(0, -0.7F), false, {{device_action::up, false}}},
        {"stick down", stick(0.2F, 1), false, {{device_action::down, false}}},
        {"stick on a diagonal: the axis it leans most", stick(0.6F, -0.8F), false, {{device_action::up, false}}},
        {"stick in its dead zone", stick(0.45F, -0.45F), false, {}},
    };
    // Each row gets its own keys and recorder, so a button or a lean from one row cannot carry
    // over into the next.
    for (const pad_case& c : cases) {
        SCOPED_TRACE(c.what);
        presses fresh;
        platform::pad_keys k(fresh);
        k.update({}, 0, c.box_open);
        k.update(c.state, 10, c.box_open);
        k.update(c.state, 20, c.box_open);  // still held, long before a repeat
        // The release is part of the check: the whole list is compared, so a press sent on letting
        // go would fail the row.
        k.update({}, 30, c.box_open);
        EXPECT_EQ(shown(fresh.got), shown(c.expected));
    }
}

TEST_F(pad_fixture, a_held_direction_repeats_after_the_keyboard_delay_at_its_rate) {
    // The last reading comes 10 ms before the delay is up, so only the first press may be there.
    hold(buttons(pad_button::right), platform::pad_repeat_delay_ms);
    EXPECT_EQ(shown(taken()), shown({{device_action::right, false}}));
    // This starts exactly when the delay has run out. The first repeat falls on its first reading,
    // and 1000 ms hold one repeat for each interval.
    hold(buttons(pad_button::right), 1000);
    const std::vector<pad_press> repeats = taken();
    EXPECT_EQ(repeats.size(), 1000 / platform::pad_repeat_interval_ms);
    for (const pad_press& p : repeats) EXPECT_EQ(p, (pad_press{device_action::right, true}));
    hold({}, 1000);
    EXPECT_TRUE(taken().empty()) << "released, it stops";
}

TEST_F(pad_fixture, the_last_button_pressed_repeats_and_start_never_does) {
    hold(buttons(pad_button::up), 300);
    // A goes down 300 ms after Up, and the last reading here is 630 ms after A's press. That is
    // too soon for A to repeat.
    hold({static_cast<std::uint8_t>(pad_bit(pad_button::up) | pad_bit(pad_button::a)), 0, 0}, 640);
    // Up's repeat would have come by now: A's press took it over, as a second key does.
    EXPECT_EQ(shown(taken()), shown({{device_action::up, false}, {device_action::fire, false}}));
    // These readings lie 640 to 730 ms after A's press, time enough for two repeats.
    hold({static_cast<std::uint8_t>(pad_bit(pad_button::up) | pad_bit(pad_button::a)), 0, 0}, 100);
    EXPECT_EQ(shown(taken()), shown({{device_action::fire, true}, {device_action::fire, true}}));
    hold(buttons(pad_button::up), 1000);
    EXPECT_TRUE(taken().empty()) << "the key that repeated was let go: nothing repeats";
    hold({}, 10);
    hold(buttons(pad_button::start), 3000);
    EXPECT_EQ(shown(taken()), shown({{device_action::pause, false}}));
}

TEST_F(pad_fixture, a_stick_held_at_the_edge_of_its_dead_zone_does_not_flicker) {
    // A lean of 0.55 counts as a press and 0.45 from rest does not, as the table above shows. Once
    // pressed, though, a direction holds at 0.45 and is let go by 0.3, so the limit for letting go
    // is lower than the one for pressing.
    hold(stick(0.55F, 0), 100);
    hold(stick(0.45F, 0), 100);  // back under the dead zone, still leaning right
    hold(stick(0.55F, 0), 100);
    EXPECT_EQ(shown(taken()), shown({{device_action::right, false}}));
    hold(stick(0.3F, 0), 10);  // let go
    hold(stick(0.55F, 0), 10);
    EXPECT_EQ(shown(taken()), shown({{device_action::right, false}}));
    hold(stick(0.2F, 0.6F), 10);  // turned: down, now that right is let go of
    EXPECT_EQ(shown(taken()), shown({{device_action::down, false}}));
}

TEST_F(pad_fixture, a_button_held_from_play_into_the_box_only_repeats_there) {
    hold(buttons(pad_button::a), 200);
    // The delay runs out while the box is open, and the action is looked up anew for each repeat.
    // The button that pressed fire therefore repeats as yes, marked as held.
    hold(buttons(pad_button::a), 800, true);
    // The box ignores a repeat, so A held from play never answers it.
    const std::vector<pad_press> got = taken();
    // Stops the test on an empty list, where front() would be undefined.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), (pad_press{device_action::fire, false}));
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_EQ(got[i], (pad_press{device_action::yes, true}));
    // Only letting go and pressing again makes a press that is not marked as held, which is the
    // kind that answers the box.
    hold({}, 10, true);
    hold(buttons(pad_button::a), 10, true);
    EXPECT_EQ(shown(taken()), shown({{device_action::yes, false}}));
}

TEST_F(pad_fixture, a_late_reading_repeats_once_rather_than_catching_up) {
    keys.update(buttons(pad_button::left), 0, false);
    // Many repeats have fallen due by now, yet one is sent. The next is counted from this late
    // reading, so 5010 brings nothing and 5000 plus one interval brings the second.
    keys.update(buttons(pad_button::left), 5000, false);
    keys.update(buttons(pad_button::left), 5010, false);
    EXPECT_EQ(shown(taken()), shown({{device_action::left, false}, {device_action::left, true}}));
    keys.update(buttons(pad_button::left), 5000 + platform::pad_repeat_interval_ms, false);
    EXPECT_EQ(shown(taken()), shown({{device_action::left, true}}));
}

}  // namespace
