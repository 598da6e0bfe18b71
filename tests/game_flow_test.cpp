// SPDX-License-Identifier: GPL-3.0-or-later
// The game flow: every action in every state, and the end-of-game box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window_between.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;

// Plays one game window on the fake platform from each state through the actions in a table, then
// tests the end-of-game box and the order in which hit-point items are unticked. The state is not
// read from any one field: current() works it out from the six timer intervals and the pause item.
// Each table row runs enter(), then act(), then current(), and compares the count of clears to see
// whether a new game was set up. The game_end tests call that method directly, and the last tests
// put a logging window between the game and the fake one.
enum class flow { not_started, running, paused, running_pause_ticked, ended };

// There is no default label, so a compiler can warn when an enumerator is added without a name;
// the return after the switch serves only values outside the enumeration.
const char* name(flow f) {
    switch (f) {
        case flow::not_started: return "not started";
        case flow::running: return "running";
        case flow::paused: return "paused";
        case flow::running_pause_ticked: return "running with pause ticked";
        case flow::ended: return "ended";
    }
    return "?";
}

enum class action { untick_item, ticked_item, pause, exit, end_yes, end_no };

// One row: doing act in from must lead to to. new_game says whether set-up must run exactly once
// or not at all; rows that end the program return before it is read.
struct flow_case {
    flow from;
    action act;
    flow to;
    bool new_game;
};

const char* name(action a) {
    switch (a) {
        case action::untick_item: return "an unticked item";
        case action::ticked_item: return "the ticked item";
        case action::pause: return "pause";
        case action::exit: return "exit";
        case action::end_yes: return "yes to the box";
        case action::end_no: return "no to the box";
    }
    return "?";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// flow_case. A failing row then reads as "running, pause -> paused" instead of a dump of bytes.
void PrintTo(const flow_case& c, std::ostream* os) {
    *os << name(c.from) << ", " << name(c.act) << " -> " << name(c.to);
}

// Takes WithParamInterface rather than TestWithParam because game_fixture already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class game_flow : public game_fixture, public testing::WithParamInterface<flow_case> {
protected:
    // Every state is reached with `one` ticked, so `two` is the unticked item.
    void enter(flow f) {
        switch (f) {
            case flow::not_started: break;
            case flow::running: click(game.item_named("one")); break;
            case flow::paused:
                click(game.item_named("one"));
                click(game.pause);
                break;
            // Pausing stops the timers, and choosing a different item starts a new game that runs
            // while pause stays ticked. The detour through "three" is needed because clicking the
            // item already ticked does nothing; the last click leaves "one" ticked, as act()
            // expects.
            case flow::running_pause_ticked:
                click(game.item_named("one"));
                click(game.pause);
                click(game.item_named("three"));
                click(game.item_named("one"));
                break;
            // No row starts here. The program ends by an exception, so current() has no pattern
            // for it and never returns this value.
            case flow::ended: break;
        }
        // ASSERT_EQ needs a function returning void, and on a mismatch it leaves only enter(), not
        // the test body.
        ASSERT_EQ(current(), f);
    }

    // Index i holds the interval of Timer i+1. A running game gives {1000, 50, 1, 1000, 1, 1} and
    // a paused one {1000, 0, 0, 1000, 0, 0}; Timer1 and Timer4 keep 1000 in every state.
    flow current() const {
        const auto t = intervals();
        const bool runs = t[1] == 50 && t[2] == 1 && t[4] == 1 && t[5] == 1;
        const bool stopped = t[1] == 0 && t[2] == 0 && t[4] == 0 && t[5] == 0;
        EXPECT_EQ(t[0], 1000);
        EXPECT_EQ(t[3], 1000);
        // This has to be asked first: before the first game Timer3 already runs while Timer2 is at
        // 0, a pattern that is neither runs nor stopped and would fail the check below.
        if (!game.pause->enabled()) {
            EXPECT_FALSE(game.pause->checked());
            EXPECT_EQ(t, (std::array<int, 6>{1000, 0, 1, 1000, 0, 0}));
            return flow::not_started;
        }
        EXPECT_TRUE(runs || stopped);
        // An unticked pause item must go with running timers. A ticked one may go with either, so
        // there the timers alone decide between the last two states.
        if (!game.pause->checked()) {
            EXPECT_TRUE(runs);
            return flow::running;
        }
        return runs ? flow::running_pause_ticked : flow::paused;
    }

    // Counts only the three named items; the test wants exactly one of them ticked once a game has
    // been started.
    int ticked_items() const {
        return int{game.item_named("one")->checked()} + int{game.item_named("two")->checked()} +
               int{game.item_named("three")->checked()};
    }

    void act(action a) {
        switch (a) {
            case action::untick_item: click(game.item_named("two")); break;
            case action::ticked_item: click(game.item_named("one")); break;
            case action::pause: click(game.pause); break;
            case action::exit: click(game.exit_); break;
            case action::end_yes:
                // The answer must be set before game_end, which opens the box and acts on the
                // reply within the same call.
                window.answer = platform::answer_yes;
                game.game_end(-1);
                break;
            case action::end_no:
                window.answer = platform::answer_no;
                game.game_end(0);
                break;
        }
    }
};

TEST_P(game_flow, moves_between_states_as_the_menu_says) {
    const auto c = GetParam();
    enter(c.from);
    // Taken after enter(), since its clicks set up games too: reaching running_pause_ticked takes
    // three set-ups, none of which may count for the action.
    const int set_ups_before = window.drawn().clears;
    const bool two_was_ticked = game.item_named("two")->checked();
    // Ending shows as an exception out of the click or the game_end call, so these rows finish
    // here and check no state afterwards.
    if (c.to == flow::ended) {
        EXPECT_THROW(act(c.act), platform::program_ended);
        EXPECT_EQ(program.ends, 1);
        return;
    }
    act(c.act);
    EXPECT_EQ(current(), c.to);
    EXPECT_EQ(window.drawn().clears - set_ups_before, c.new_game ? 1 : 0) << "set-up runs once or not at all";
    EXPECT_EQ(program.ends, 0);
    if (c.from != flow::not_started) {
        EXPECT_EQ(ticked_items(), 1);
    }
    if (c.act == action::untick_item) {
        EXPECT_TRUE(game.item_named("two")->checked());
        EXPECT_EQ(game.state.hit_points, 2) << "the new game has the chosen hit points";
    } else {
        EXPECT_EQ(game.item_named("two")->checked(), two_was_ticked);
    }
}

// Pause is a toggle of its own: a new game chosen while paused runs with pause still ticked, and
// the next pause click only unticks it, giving plain running with no set-up. Clicking the ticked
// item changes nothing, even while paused.
INSTANTIATE_TEST_SUITE_P(
    table, game_flow,
    testing::Values(flow_case{flow::not_started, action::untick_item, flow::running, true},
                    flow_case{flow::not_started, action::pause, flow::not_started, false},
                    flow_case{flow::not_started, action::exit, flow::ended, false},
                    flow_case{flow::running, action::untick_item, flow::running, true},
                    flow_case{flow::running, action::ticked_item, flow::running, false},
                    flow_case{flow::running, action::pause, flow::paused, false},
                    flow_case{flow::running, action::exit, flow::ended, false},
                    flow_case{flow::running, action::end_yes, flow::running, true},
                    flow_case{flow::running, action::end_no, flow::ended, false},
                    flow_case{flow::paused, action::untick_item, flow::running_pause_ticked, true},
                    flow_case{flow::paused, action::ticked_item, flow::paused, false},
                    flow_case{flow::paused, action::pause, flow::running, false},
                    flow_case{flow::paused, action::exit, flow::ended, false},
                    flow_case{flow::running_pause_ticked, action::untick_item, flow::running_pause_ticked, true},
                    flow_case{flow::running_pause_ticked, action::ticked_item, flow::running_pause_ticked, false},
                    flow_case{flow::running_pause_ticked, action::pause, flow::running, false},
                    flow_case{flow::running_pause_ticked, action::exit, flow::ended, false},
                    flow_case{flow::running_pause_ticked, action::end_yes, flow::running_pause_ticked, true},
                    flow_case{flow::running_pause_ticked, action::end_no, flow::ended, false}));

using game_end = game_fixture;

// The argument picks the title: -1 for a win, 0 for a loss. Both calls return, so both boxes are
// there to compare.
TEST_F(game_end, asks_to_play_again_under_the_winners_or_losers_title) {
    click(game.item_named("one"));
    game.game_end(-1);
    game.game_end(0);
    ASSERT_EQ(window.boxes.size(), 2U);
    EXPECT_EQ(window.boxes[0].title, " [YOU WON!] ");
    EXPECT_EQ(window.boxes[1].title, " {YOU LOSE} ");
    for (const auto& b : window.boxes) EXPECT_EQ(b.prompt, "Do you want to play again?");
}

TEST_F(game_end, yes_sets_up_a_new_game_with_the_ticked_hit_points) {
    click(game.item_named("one"));
    // The count and the open about form are put out of their new-game condition first, so the
    // checks show that set-up resets them.
    game.state.captured_count = 3;
    game.about_form->show();
    game.game_end(-1);
    EXPECT_EQ(game.state.captured_count, 0);
    EXPECT_EQ(game.state.hit_points, 1);
    EXPECT_EQ(label(game.Label5).text, " 0/3");
    EXPECT_FALSE(game.about_form->visible());
}

TEST_F(game_end, no_ends_the_program_before_anything_else_runs) {
    click(game.item_named("one"));
    window.answer = platform::answer_no;
    const int clears = window.drawn().clears;
    EXPECT_THROW(game.game_end(0), platform::program_ended);
    EXPECT_EQ(window.drawn().clears, clears);
}

TEST_F(game_end, the_box_holds_every_timer_while_it_is_open) {
    click(game.item_named("one"));
    const auto toggle = game.state.player_frame_toggle;
    int beats_inside = 0;
    // The hook runs while the box is open. beats_inside proves that it ran; without it, the toggle
    // check would also pass if no time had gone by. 640 beats in ten seconds is 64 a second.
    window.on_box = [&] {
        window.beats(640);  // ten seconds: Timer1 would have animated the player ten times
        beats_inside = 640;
    };
    game.game_end(0);
    EXPECT_EQ(beats_inside, 640);
    EXPECT_EQ(game.state.player_frame_toggle, toggle);
    EXPECT_EQ(window.most_boxes_open, 1);
}

TEST_F(game_end, the_first_choice_starts_the_timers_and_one_game) {
    // Building the game already clears the drawing once, so the first choice must bring the count
    // to 2 and no further.
    EXPECT_EQ(window.drawn().clears, 1);
    click(game.item_named("three"));
    EXPECT_TRUE(game.pause->enabled());
    EXPECT_TRUE(game.item_named("three")->checked());
    EXPECT_EQ(window.drawn().clears, 2);
    EXPECT_EQ(intervals(), (std::array<int, 6>{1000, 50, 1, 1000, 1, 1}));
}

// A window whose menu items write down each untick, by caption.
class untick_log final : public app::window_between {
public:
    explicit untick_log(platform::window& inner) : window_between(inner) {}
    // Callers hold the logged wrappers, but the inner window knows only its own items, so a parent
    // is unwrapped before it is passed on. The cast is valid only for items this window returned;
    // a null parent stays null.
    platform::menu_item& add_menu_item(platform::menu_item* parent, const std::string& caption,
                                       const std::string& shortcut, std::function<void()> on_click) override {
        platform::menu_item* inner_parent = parent ? &static_cast<logged&>(*parent).inner : nullptr;
        items_.push_back(std::make_unique<logged>(
            window_between::add_menu_item(inner_parent, caption, shortcut, std::move(on_click)), caption, unticked));
        return *items_.back();
    }
    void click_when_left(platform::menu_item* item) override {
        window_between::click_when_left(item ? &static_cast<logged&>(*item).inner : nullptr);
    }
    std::vector<std::string> unticked;

private:
    struct logged final : platform::menu_item {
        logged(platform::menu_item& passed_to, std::string shown, std::vector<std::string>& unticks)
            : inner(passed_to), caption(std::move(shown)), log(unticks) {}
        bool checked() const override { return inner.checked(); }
        void set_checked(bool on) override {
            // Writes down every call that unticks, even if the item was unticked already, so the
            // log shows calls and their order, not changes.
            if (!on) log.push_back(caption);
            inner.set_checked(on);
        }
        bool enabled() const override { return inner.enabled(); }
        void set_enabled(bool on) override { inner.set_enabled(on); }
        void set_kind(platform::item_kind kind) override { inner.set_kind(kind); }
        void set_offered(bool on) override { inner.set_offered(on); }
        platform::menu_item& inner;
        std::string caption;
        std::vector<std::string>& log;
    };
    // Owns the wrappers through pointers, so the references handed out stay valid as the vector
    // grows.
    std::vector<std::unique_ptr<logged>> items_;
};

struct untick_case {
    const char* chosen;
    std::vector<std::string> unticked;
    friend void PrintTo(const untick_case& c, std::ostream* os) { *os << c.chosen; }
};

class hit_point_choice : public testing::TestWithParam<untick_case> {};

// Every other hit-point item is unticked once; the rules give the order of
// the three they name, which another item in the table leaves as it is.
TEST_P(hit_point_choice, unticks_the_others_nearest_first) {
    // The order matters: locals are destroyed in reverse, so the game goes before the windows,
    // program and random source it refers to.
    fake::window inner;
    untick_log window{inner};
    fake::program program;
    fake::scripted_random random;
    app::game game{window, program, random};
    game.click(GetParam().chosen);
    EXPECT_EQ(window.unticked.size(), game.hit_point_items.size() - 1);
    std::vector<std::string> of_the_three;
    for (const std::string& caption : window.unticked) {
        if (caption == "1" || caption == "2" || caption == "3") of_the_three.push_back(caption);
    }
    EXPECT_EQ(of_the_three, GetParam().unticked);
}

// Items are chosen by name but logged by caption. From "three" the nearest is 2, then 1; from
// "two" both are one step away and 1 comes first.
INSTANTIATE_TEST_SUITE_P(each_item, hit_point_choice,
                         testing::Values(untick_case{"one", {"2", "3"}}, untick_case{"two", {"1", "3"}},
                                         untick_case{"three", {"2", "1"}}));

}  // namespace
