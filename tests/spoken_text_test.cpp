// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says: the labels' words for their captions, and what
// the game announces in play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layout.h"
#include "core/arena.h"
#include "core/hits.h"
#include "core/label_text.h"
#include "core/spoken_text.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;
using testing_support::put;

// Checks the words a screen reader is given, first from the functions that turn captions, numbers
// and flags into sentences, then in a running game. In the running game they come by two ways: a
// label's spoken text, read from the label, and the window's list of announcements, which grows as
// things happen. Tests clear that list where earlier messages would get in the way. Distances rest
// on roads 1024 apart, at 512, 1536, 2560 and 3584.
TEST(spoken_text, says_what_each_labels_number_is) {
    core::enemy_state roaming{};
    roaming.alive = core::flag_true;
    roaming.direction = core::dir_left;
    core::enemy_state captured = roaming;
    captured.alive = core::flag_false;
    EXPECT_EQ(core::player_spoken(" 512, 512", core::dir_right), "Player at column 1, row 1, facing right");
    EXPECT_EQ(core::enemy_spoken(1, " 3584, 640", roaming), "Enemy 2 at column 4, between rows 1 and 2, heading left");
    // A captured enemy's label still shows a place; it is heard as taken.
    EXPECT_EQ(core::enemy_spoken(0, " 4372, 1034", captured), "Enemy 1 captured");
    EXPECT_EQ(core::hit_points_spoken(core::hit_point_text(3)), "Hit points 3");
    EXPECT_EQ(core::hit_points_spoken(core::hit_point_text(-1)), "Hit points -1");
    EXPECT_EQ(core::captured_spoken(core::captured_text(0)), "Captured 0 of 3");
    EXPECT_EQ(core::captured_spoken(core::captured_text(1), 1), "Enemy 2 captured, 2 left");
    EXPECT_EQ(core::captured_spoken(core::captured_text(3), 0), "Enemy 1 captured, none left");
    // A caption not of the usual shape is still heard, as it stands.
    EXPECT_EQ(core::player_spoken("-15", 0), "Player at -15");
    EXPECT_EQ(core::hit_points_spoken(""), "Hit points ");
    EXPECT_EQ(core::captured_spoken("7"), "Captured 7");
    EXPECT_EQ(core::captured_spoken("7", 2), "Captured 7");
}

TEST(spoken_text, places_on_the_roads) {
    // A place in the game's units, and the words for the road or the gap between roads it lies on.
    struct road_case {
        float left, top;
        const char* heard;
    };
    const road_case cases[] = {
        {512, 512, "column 1, row 1"},
        {3584, 3584, "column 4, row 4"},
        {1536 + 64, 2560, "between columns 2 and 3, row 3"},
        {2560, 3584 - 64, "column 3, between rows 3 and 4"},
        // Off the roads (a bullet's park, a capture cell): the nearest road.
        {-15, 4372, "column 1, row 4"},
    };
    // With roads at 512 and every 1024 after, 1536 is column 2 and 1600 lies between columns 2 and
    // 3. Places past the outer roads are drawn in: -15 becomes column 1 and 4372 row 4.
    for (const auto& c : cases) EXPECT_EQ(core::road_place(c.left, c.top), c.heard) << c.left << "," << c.top;
}

TEST(spoken_text, the_box_title_is_words) {
    EXPECT_EQ(core::box_title_spoken(true), "You won");
    EXPECT_EQ(core::box_title_spoken(false), "You lose");
}

TEST(spoken_text, says_the_flow_of_play) {
    EXPECT_EQ(core::new_game_spoken(3), "New game, 3 hit points");
    // One point takes the singular.
    EXPECT_EQ(core::new_game_spoken(1), "New game, 1 hit point");
    EXPECT_EQ(core::pause_spoken(true), "Paused");
    EXPECT_EQ(core::pause_spoken(false), "Resumed");
    EXPECT_EQ(core::form_spoken(app::layout::about_form()), "about: THE ZORBLAT GAME");
}

using spoken_labels = game_fixture;

// The words come with the labels' designs, so that every platform says the same.
TEST_F(spoken_labels, name_what_they_show_and_only_the_counts_are_announced) {
    // Starts a game, so that the labels show a fresh set-up with 2 hit points.
    click(game.item_named("two"));
    EXPECT_EQ(label(game.Label1).spoken(), "Player at column 1, row 1, facing down");
    EXPECT_EQ(label(game.Label2[0]).spoken(), "Enemy 1 at column 4, row 4, heading down");
    EXPECT_EQ(label(game.Label2[1]).spoken(), "Enemy 2 at column 1, row 4, heading down");
    EXPECT_EQ(label(game.Label2[2]).spoken(), "Enemy 3 at column 4, row 1, heading down");
    EXPECT_EQ(label(game.Label3).spoken(), "Hit points 2");
    EXPECT_EQ(label(game.Label4).spoken(), "captured");
    EXPECT_EQ(label(game.Label5).spoken(), "Captured 0 of 3");
    EXPECT_EQ(label(game.Label1).text, " 512, 512") << "the caption shows as before";
    // The labels that show places change as the game moves and are left for the reader to ask for;
    // the hit points and the captured count below are the ones spoken by themselves.
    for (auto* l : {game.Label1, game.Label2[0], game.Label2[1], game.Label2[2], game.Label4}) {
        EXPECT_FALSE(label(l).design.announced) << label(l).spoken();
    }
    EXPECT_EQ(label(game.Label4).caption_for, game.Label5) << "\"captured\" is the count's caption";
    EXPECT_TRUE(label(game.Label3).design.announced);
    EXPECT_TRUE(label(game.Label5).design.announced);
}

TEST_F(spoken_labels, the_menus_say_the_hit_points_are_one_choice_and_pause_a_toggle) {
    using platform::item_kind;
    // The three hit-point items are alternatives of which one holds, while Pause is on or off by
    // itself, and a screen reader names the two kinds differently.
    for (const char* name : {"1", "2", "3"}) EXPECT_EQ(window.item(name).kind, item_kind::choice) << name;
    EXPECT_EQ(window.item("Pause").kind, item_kind::toggle);
    for (const char* name : {"Game", "New", "Hitpoint", "Exit", "Help", "This game.", "About."}) {
        EXPECT_EQ(window.item(name).kind, item_kind::command) << name;
    }
}

using announcements = game_fixture;

TEST_F(announcements, a_new_game_with_its_hit_points_pause_and_resume) {
    EXPECT_TRUE(window.announced.empty()) << "nothing at start-up";
    click(game.item_named("two"));
    click(game.item_named("two"));  // the ticked item: no new game, nothing said
    click(game.pause);
    click(game.pause);
    click(game.item_named("one"));
    // Ends the game as a loss. The fake window answers Yes, which starts another game with the
    // same single hit point, hence the same message twice at the end of the list.
    game.game_end(0);  // Yes: a new game
    EXPECT_EQ(window.announced, (std::vector<std::string>{"New game, 2 hit points", "Paused", "Resumed",
                                                          "New game, 1 hit point", "New game, 1 hit point"}));
}

TEST_F(announcements, a_text_window_is_read_once_as_it_opens) {
    click(game.thisgame);
    click(game.thisgame);    // already open: not read again
    game.help_form->hide();  // closed by its close button
    click(game.thisgame);
    click(game.about);
    // Four clicks give three messages, since the second finds the window open. Asserted because
    // the lines below index the list.
    ASSERT_EQ(window.announced.size(), 3U);
    EXPECT_EQ(window.announced[0],
              "Help: Use the arrow keys to move. Space to fire. Escape key or Ctrl + X to Exit game. Ctrl + P to "
              "pause the game.");
    // Opening the window again after it was hidden reads the same text once more.
    EXPECT_EQ(window.announced[1], window.announced[0]);
    EXPECT_EQ(window.announced[2], "about: THE ZORBLAT GAME");
    EXPECT_TRUE(game.help_form->visible());
    EXPECT_TRUE(game.about_form->visible());
}

using heard_in_play = game_fixture;

// A bullet of the player's inside enemy i: the hit check captures it.
void capture(app::game& game, int i) {
    // The bullet is put 240 in from the enemy's left and top, and must be active for the check to
    // count it.
    auto& bullet = game.state.bullets[3];
    bullet.x = static_cast<std::int16_t>(game.enemy[i]->left() + 240);
    bullet.y = static_cast<std::int16_t>(game.enemy[i]->top() + 240);
    bullet.active = core::flag_true;
    // Calls the hit check directly instead of running beats, so nothing else moves and no other
    // bullet flies in between.
    core::ai_bulletcollision(game.procedures(), static_cast<std::int16_t>(i));
}

TEST_F(heard_in_play, a_capture_names_the_enemy_and_how_many_are_left) {
    click(game.item_named("three"));
    // Index 1 is spoken as Enemy 2, as the labels count from 1.
    capture(game, 1);
    EXPECT_EQ(label(game.Label5).spoken(), "Enemy 2 captured, 2 left");
    EXPECT_EQ(label(game.Label2[1]).spoken(), "Enemy 2 captured");
    EXPECT_EQ(label(game.Label5).text, " 1/3") << "the count shows as before";
    // The count's words name the enemy taken last, whatever the order of capture: index 0 after
    // index 1 gives Enemy 1, with one left.
    capture(game, 0);
    EXPECT_EQ(label(game.Label5).spoken(), "Enemy 1 captured, 1 left");
    // A different item from the one ticked, so it does start a new game and puts the labels back.
    click(game.item_named("two"));  // a new game: every enemy back
    EXPECT_EQ(label(game.Label5).spoken(), "Captured 0 of 3");
    EXPECT_EQ(label(game.Label2[1]).spoken(), "Enemy 2 at column 1, row 4, heading down");
}

TEST_F(heard_in_play, where_am_i_tells_every_free_enemy_from_the_player_and_changes_nothing) {
    click(game.item_named("three"));
    put(player(), {1536, 512});
    game.state.player_facing = core::dir_right;
    // 3584 less 1536 is 2048, two roads to the right, and heading left points the enemy at the
    // player, hence "facing you".
    put(enemy(0), {3584, 512});  // same row, two roads right, coming this way
    game.state.enemies[0].direction = core::dir_left;
    // 512 across is half a road and is said as 1; 2048 down is 2 roads.
    put(enemy(2), {1536 + 512, 2560});  // a road and a half right, two down
    // Enemy 2 is taken, so it is missing from the line and is counted in "1 taken" instead.
    capture(game, 1);
    // A copy of the whole state, against which the two key fields are compared after the click.
    const core::game_state before = game.state;
    // Drops what the new game and the capture announced, so the one message left is the answer.
    window.announced.clear();
    click(game.where_am_i);
    ASSERT_EQ(window.announced.size(), 1U);
    EXPECT_EQ(window.announced[0],
              "Column 2 row 1 right. Enemy 1: 2 right, facing you. Enemy 3: 1 right 2 down. 3 hits, 1 taken.");
    EXPECT_EQ(game.state.cur_key, before.cur_key) << "no key reached the game";
    EXPECT_EQ(game.state.prev_key, before.prev_key);
    EXPECT_FALSE(game.name_of(game.where_am_i).empty());
    EXPECT_EQ(static_cast<fake::menu_item&>(*game.where_am_i).shortcut, "F2");
}

// The short line's words for the places between the roads and the near ones:
// a half road is said for the player's own place, a whole one for a distance.
TEST_F(heard_in_play, where_am_i_says_places_between_roads_and_near_enemies_in_few_words) {
    // Each row puts the player and the one free enemy in place and gives the whole line expected.
    // In the first, 1024 lies half a road past 512, so the player is in column 1.5, and the enemy
    // on the same spot is "here". In the second the enemy is 256 away, a quarter of a road, which
    // is said as 1 and not as nothing.
    const struct {
        testing_support::place player;
        std::int16_t facing;
        testing_support::place enemy0;
        const char* said;
        // Also sets the hit points that end the line: "one" gives "1 hit" and "two" gives "2
        // hits".
        const char* game;  // a new game each: another item than the one ticked
    } cases[] = {
        {{1536 - 512, 512},
         core::dir_left,
         {1536 - 512, 512},
         "Column 1.5 row 1 left. Enemy 1: here. 1 hit, 2 taken.",
         "one"},
        {{512, 1536 + 512},
         core::dir_up,
         {512 + 256, 1536 + 512},
         "Column 1 row 2.5 up. Enemy 1: 1 right. 2 hits, 2 taken.",
         "two"},
        {{512, 512}, core::dir_down, {512, 3584}, "Column 1 row 1 down. Enemy 1: 3 down. 3 hits, 2 taken.", "three"},
        {{3584, 3584},
         core::dir_right,
         {512, 512},
         "Column 4 row 4 right. Enemy 1: 3 left 3 up. 1 hit, 2 taken.",
         "one"},
    };
    for (const auto& c : cases) {
        // Starts afresh for each row, bringing back the enemies captured in the row before.
        click(game.item_named(c.game));
        put(player(), c.player);
        game.state.player_facing = c.facing;
        put(enemy(0), c.enemy0);
        game.state.enemies[0].direction = core::dir_right;  // never towards the player here
        // Two captures leave enemy 0 alone to be told of; a third would win the game and open the
        // box.
        capture(game, 1);
        capture(game, 2);
        // The new game and the captures have been announced by now and would be counted with the
        // answer.
        window.announced.clear();
        click(game.where_am_i);
        ASSERT_EQ(window.announced.size(), 1U);
        EXPECT_EQ(window.announced[0], c.said);
    }
}

TEST_F(heard_in_play, the_box_is_heard_as_words_and_shows_its_brackets) {
    click(game.item_named("one"));
    // No ends the program, which the fakes report by throwing, so the exception is the expected
    // way out of game_end.
    window.answer = platform::answer_no;
    EXPECT_THROW(game.game_end(core::flag_false), platform::program_ended);
    // The window keeps the last box shown, so both titles can be read after the throw: the one on
    // screen with its brackets, the spoken one without.
    EXPECT_EQ(window.last_box.title, " {YOU LOSE} ");
    EXPECT_EQ(window.last_box.spoken_title, "You lose");
}

}  // namespace
