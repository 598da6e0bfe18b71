// SPDX-License-Identifier: GPL-3.0-or-later
// The player's keys, steps, facing and idle animation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;

// One scenario from a fresh game: keys (0 stands for a Timer2 tick), then the
// state it must leave.
struct key_case {
    const char* what;
    std::vector<int> events;
    float left, top;
    // 1 is up, 2 down, 3 left and 4 right. A letter leaves it as it was.
    int facing;
    const char* picture;
    int cur_key;
    int move_request;
    friend void PrintTo(const key_case& c, std::ostream* os) { *os << c.what; }
};

// No row uses 0 as a key code, so it can mark a tick in the same list.
constexpr int tick = 0;

// The position as the player's label shows it, with a space in front: 512 and 576 give " 512,
// 576".
std::string core_position(float left, float top) {
    return " " + std::to_string(static_cast<int>(left)) + ", " + std::to_string(static_cast<int>(top));
}

class player_keys : public game_fixture, public testing::WithParamInterface<key_case> {};

// A key that differs from the last one becomes cur_key and, if it is an arrow, turns the player.
// The same key again sets the request, and the next Timer2 tick takes the step and clears it.
// While a request is pending, key_down changes nothing.
TEST_P(player_keys, turn_on_a_new_key_and_step_on_the_same_key_again) {
    const auto& c = GetParam();
    click(game.item_named("one"));
    for (int e : c.events) {
        if (e == tick) {
            game.timer2();
        } else {
            game.key_down(static_cast<std::int16_t>(e), 0);
        }
    }
    EXPECT_EQ(player().left(), c.left);
    EXPECT_EQ(player().top(), c.top);
    EXPECT_EQ(game.state.player_facing, c.facing);
    EXPECT_EQ(player().picture, c.picture);
    EXPECT_EQ(game.state.cur_key, c.cur_key);
    EXPECT_EQ(game.state.player_move_request, c.move_request);
    EXPECT_EQ(label(game.Label1).text, core_position(c.left, c.top));
}

// Turning and stepping both advance the picture. In the row with three steps the turn shows frame
// 02 and the steps show 01, 02 and 01, while the player goes from 512 to 512 + 3 * 64 = 704. In
// the last row one step right and one left bring it back to 512.
INSTANTIATE_TEST_SUITE_P(
    cycle, player_keys,
    testing::Values(
        key_case{"a new arrow only turns", {39}, 512, 512, 4, "qel_righ_02.gif", 39, 0},
        key_case{"the same arrow again asks for a step", {39, 39}, 512, 512, 4, "qel_righ_02.gif", 39, 1},
        key_case{"which the next tick takes", {39, 39, tick}, 576, 512, 4, "qel_righ_01.gif", 39, 0},
        key_case{"every further press steps again",
                 {39, 39, tick, 39, tick, 39, tick},
                 704,
                 512,
                 4,
                 "qel_righ_01.gif",
                 39,
                 0},
        key_case{"repeats while a step is pending are dropped",
                 {39, 39, 39, 39, tick, tick},
                 576,
                 512,
                 4,
                 "qel_righ_01.gif",
                 39,
                 0},
        key_case{
            "another arrow while pending is dropped whole", {39, 39, 40, tick}, 576, 512, 4, "qel_righ_01.gif", 39, 0},
        key_case{"down is already the last key after set-up", {40, tick}, 512, 576, 2, "qel_fron_02.gif", 40, 0},
        key_case{"up turns first", {38}, 512, 512, 1, "qel_back_02.gif", 38, 0},
        key_case{"a blocked step still animates", {38, 38, tick}, 512, 512, 1, "qel_back_01.gif", 38, 0},
        key_case{"a letter is a key of its own", {65}, 512, 512, 2, "qel_fron_01.gif", 65, 0},
        key_case{"a letter twice steps nowhere", {65, 65, tick}, 512, 512, 2, "qel_fron_01.gif", 65, 0},
        key_case{"turning back and forth", {39, 39, tick, 37, 37, tick}, 512, 512, 3, "qel_left_01.gif", 37, 0}));

using player_control = game_fixture;

TEST_F(player_control, shift_does_not_change_an_arrow) {
    click(game.item_named("one"));
    game.key_down(39, 1);
    // The first press turned the player and this one asks for the step, just as without Shift.
    game.key_down(39, 1);
    game.timer2();
    EXPECT_EQ(player().left(), 576);
}

TEST_F(player_control, escape_ends_the_program_unless_a_step_is_pending) {
    click(game.item_named("one"));
    game.key_down(40, 0);  // a step is now pending: Escape is swallowed
    EXPECT_NO_THROW(game.key_down(27, 0));
    EXPECT_EQ(game.state.cur_key, 40);
    game.timer2();
    // The tick has cleared the request, so Escape is heard again. Ending the program is an
    // exception here, which lets the test go on to count it.
    EXPECT_THROW(game.key_down(27, 0), platform::program_ended);
    EXPECT_EQ(program.ends, 1);
}

TEST_F(player_control, space_is_a_key_like_any_other_and_twice_asks_for_a_step_that_moves_nothing) {
    click(game.item_named("one"));
    game.key_down(32, 0);
    EXPECT_EQ(game.state.cur_key, 32);
    EXPECT_EQ(game.state.player_move_request, 0);
    game.key_down(32, 0);
    EXPECT_EQ(game.state.player_move_request, 1);
    const int writes = label(game.Label1).writes;
    game.timer2();
    EXPECT_EQ(player().left(), 512);
    EXPECT_EQ(player().top(), 512);
    // -1 means that a step was carried out, even one that led nowhere.
    EXPECT_EQ(game.state.player_moved, -1);
    EXPECT_EQ(label(game.Label1).writes, writes + 1) << "the label is rewritten after every step";
}

// The idle animation is driven by Timer1 and the steps by Timer2. The game starts on frame 01, so
// the first idle tick shows 02.
TEST_F(player_control, idle_ticks_animate_frames_02_01_02_and_not_while_walking) {
    click(game.item_named("one"));
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        game.timer1();
        shown.push_back(player().picture);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"qel_fron_02.gif", "qel_fron_01.gif", "qel_fron_02.gif"}));
    game.key_down(40, 0);
    game.timer2();  // the step itself advances the frame
    EXPECT_EQ(player().picture, "qel_fron_01.gif");
    // The sprite notes each picture it loads, so the count tells a tick that redrew from one that
    // left the picture alone.
    const auto loads = player().loads.size();
    game.timer1();  // the first idle tick after a step only clears player_moved
    EXPECT_EQ(player().loads.size(), loads);
    EXPECT_EQ(game.state.player_moved, 0);
    game.timer1();
    EXPECT_EQ(player().picture, "qel_fron_02.gif");
    EXPECT_EQ(player().loads.size(), loads + 1) << "read from its file anew";
}

// The step has set player_moved, which the next idle tick would normally clear. With a request
// pending Timer1 leaves even that undone, so two ticks change nothing.
TEST_F(player_control, an_idle_tick_waits_while_a_step_is_pending) {
    click(game.item_named("one"));
    game.key_down(40, 0);
    game.timer2();
    game.key_down(40, 0);  // pending again
    const auto loads = player().loads.size();
    game.timer1();
    game.timer1();
    EXPECT_EQ(game.state.player_moved, -1);
    EXPECT_EQ(player().loads.size(), loads);
}

// The letter's own press flips the toggle too, without loading a picture. One press and three
// ticks take it from 0 through -1, 0 and -1 back to 0.
TEST_F(player_control, after_a_letter_idle_ticks_only_flip_the_toggle) {
    click(game.item_named("one"));
    game.key_down(65, 0);
    const auto loads = player().loads.size();
    game.timer1();
    game.timer1();
    game.timer1();
    EXPECT_EQ(player().loads.size(), loads);
    EXPECT_EQ(game.state.player_frame_toggle, 0) << "flipped four times in all";
}

// Set-up puts frame 01 back but leaves the toggle at -1. The next idle tick flips it to 0, which
// is frame 01 again, so the picture seems to stand still for one tick before 02 comes.
TEST_F(player_control, the_frame_toggle_survives_a_new_game) {
    game.timer1();  // frame 02: the toggle is now -1
    click(game.item_named("two"));
    EXPECT_EQ(game.state.player_frame_toggle, -1);
    EXPECT_EQ(player().picture, "qel_fron_01.gif");
    game.timer1();
    EXPECT_EQ(player().picture, "qel_fron_01.gif");
    game.timer1();
    EXPECT_EQ(player().picture, "qel_fron_02.gif");
}

TEST_F(player_control, a_step_asked_for_before_the_first_game_goes_down_on_its_first_tick) {
    game.key_down(39, 0);
    game.key_down(39, 0);  // asked to step right before any game runs
    window.beats(64);      // a second passes: Timer2 is stopped
    EXPECT_EQ(game.state.player_move_request, 1);
    EXPECT_EQ(player().left(), 512);
    game.key_down(27, 0);  // every key is ignored until then, Escape too
    EXPECT_EQ(program.ends, 0);
    // Set-up replaces the last key but keeps the pending request, so the step once asked for to
    // the right is taken downwards: 512 + 64 = 576.
    click(game.item_named("three"));  // set-up makes Down the last key
    game.timer2();
    EXPECT_EQ(player().left(), 512);
    EXPECT_EQ(player().top(), 576);
    EXPECT_EQ(label(game.Label1).text, " 512, 576");
}

TEST_F(player_control, holding_an_arrow_walks_at_most_one_step_per_tick_of_50_ms) {
    click(game.item_named("one"));
    // Uses up the press that only turns, so that the repeats below all ask for steps.
    game.key_down(39, 0);          // turn
    game.Timer3->set_interval(0);  // bullets and enemies are not part of this
    game.Timer5->set_interval(0);
    game.Timer6->set_interval(0);
    // Auto-repeat at 32 presses a second for one second, on the game's clock.
    for (int beat = 1; beat <= 64; ++beat) {
        // Every second of 64 beats gives the 32 presses. That is one about every 31 ms, so a new
        // request is there before each tick of 50 ms.
        if (beat % 2 == 0) game.key_down(39, 0);
        window.beat();
    }
    // At exactly 50 ms a second holds 20 ticks. A beat is 1000 / 64 = 15.625 ms, so a tick that
    // waits for the fourth beat comes every 62.5 ms and gives 16 steps; the lower limit leaves
    // room for that.
    const float steps = (player().left() - 512) / 64;
    EXPECT_GE(steps, 14);
    EXPECT_LE(steps, 20);
}

}  // namespace
