// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says: the labels' words for their captions, and what
// the game announces in play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layout.h"
#include "core/label_text.h"
#include "core/spoken_text.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;

TEST(spoken_text, says_what_each_labels_number_is) {
    EXPECT_EQ(core::player_spoken(" 512, 512"), "Player at 512, 512");
    EXPECT_EQ(core::enemy_spoken(1, " 3584, 640"), "Enemy 2 at 3584, 640");
    EXPECT_EQ(core::enemy_spoken(0, "-15, 3584"), "Enemy 1 at -15, 3584");
    EXPECT_EQ(core::hit_points_spoken(core::hit_point_text(3)), "Hit points 3");
    EXPECT_EQ(core::hit_points_spoken(core::hit_point_text(-1)), "Hit points -1");
    EXPECT_EQ(core::captured_spoken(core::captured_text(0)), "Captured 0 of 3");
    EXPECT_EQ(core::captured_spoken(core::captured_text(3)), "Captured 3 of 3");
    // A caption not of the usual shape is still heard, as it stands.
    EXPECT_EQ(core::hit_points_spoken(""), "Hit points ");
    EXPECT_EQ(core::captured_spoken("7"), "Captured 7");
}

TEST(spoken_text, says_the_flow_of_play) {
    EXPECT_EQ(core::new_game_spoken(3), "New game, 3 hit points");
    EXPECT_EQ(core::new_game_spoken(1), "New game, 1 hit point");
    EXPECT_EQ(core::pause_spoken(true), "Paused");
    EXPECT_EQ(core::pause_spoken(false), "Resumed");
    EXPECT_EQ(core::form_spoken(app::layout::about_form()), "about: THE ZORBLAT GAME");
}

using spoken_labels = game_fixture;

// The words come with the labels' designs, so that every platform says the same.
TEST_F(spoken_labels, name_what_they_show_and_only_the_counts_are_announced) {
    click(game.item_named("two"));
    EXPECT_EQ(label(game.Label1).spoken(), "Player at 512, 512");
    EXPECT_EQ(label(game.Label2[0]).spoken(), "Enemy 1 at 3584, 3584");
    EXPECT_EQ(label(game.Label2[1]).spoken(), "Enemy 2 at 512, 3584");
    EXPECT_EQ(label(game.Label2[2]).spoken(), "Enemy 3 at 3584, 512");
    EXPECT_EQ(label(game.Label3).spoken(), "Hit points 2");
    EXPECT_EQ(label(game.Label4).spoken(), "captured");
    EXPECT_EQ(label(game.Label5).spoken(), "Captured 0 of 3");
    EXPECT_EQ(label(game.Label1).text, " 512, 512") << "the caption shows as before";
    for (auto* l : {game.Label1, game.Label2[0], game.Label2[1], game.Label2[2], game.Label4}) {
        EXPECT_FALSE(label(l).design.announced) << label(l).spoken();
    }
    EXPECT_EQ(label(game.Label4).caption_for, game.Label5) << "\"captured\" is the count's caption";
    EXPECT_TRUE(label(game.Label3).design.announced);
    EXPECT_TRUE(label(game.Label5).design.announced);
}

TEST_F(spoken_labels, the_menus_say_the_hit_points_are_one_choice_and_pause_a_toggle) {
    using platform::item_kind;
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
    ASSERT_EQ(window.announced.size(), 3U);
    EXPECT_EQ(window.announced[0],
              "Help: Use the arrow keys to move. Space to fire. Escape key or Ctrl + X to Exit game. Ctrl + P to "
              "pause the game.");
    EXPECT_EQ(window.announced[1], window.announced[0]);
    EXPECT_EQ(window.announced[2], "about: THE ZORBLAT GAME");
    EXPECT_TRUE(game.help_form->visible());
    EXPECT_TRUE(game.about_form->visible());
}

}  // namespace
