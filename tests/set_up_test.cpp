// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout and set-up: what a new game writes, and what it keeps.

#include <gtest/gtest.h>

#include "core/arena.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;

using set_up = game_fixture;

// The captions are compared to the character: the space in front of a position and the two spaces
// before the hit points belong to them. Label2 follows the order of the enemies, whose starting
// places the next test checks.
TEST_F(set_up, start_up_shows_the_labels_of_a_new_game) {
    EXPECT_EQ(label(game.Label1).text, " 512, 512");
    EXPECT_EQ(label(game.Label2[0]).text, " 3584, 3584");
    EXPECT_EQ(label(game.Label2[1]).text, " 512, 3584");
    EXPECT_EQ(label(game.Label2[2]).text, " 3584, 512");
    EXPECT_EQ(label(game.Label3).text, "HitPoint:  3");
    EXPECT_EQ(label(game.Label4).text, "captured");
    EXPECT_EQ(label(game.Label5).text, " 0/3");
    EXPECT_EQ(label(game.Label4).writes, 0);  // its caption comes with the layout
}

// The fake keeps the full path in loads but just the file's name in picture, so the two checks on
// the player differ. The starts are listed as left and top, in the order of the enemies.
TEST_F(set_up, start_up_places_the_sprites_and_pictures) {
    EXPECT_EQ(player().left(), 512);
    EXPECT_EQ(player().top(), 512);
    EXPECT_EQ(player().picture, "qel_fron_01.gif");
    EXPECT_EQ(player().loads.front(), "/opt/zorblat/qel_fron_01.gif");
    const std::array<std::array<float, 2>, 3> starts{{{3584, 3584}, {512, 3584}, {3584, 512}}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(enemy(i).left(), starts[i][0]) << i;
        EXPECT_EQ(enemy(i).top(), starts[i][1]) << i;
        EXPECT_EQ(enemy(i).picture, "builtin") << "set-up loads no enemy picture";
    }
}

// Flags hold -1 for set and 0 for clear, so a living enemy has alive at -1 and a bullet that is
// not flying has active at 0.
TEST_F(set_up, start_up_state_holds_a_new_game_and_zero_elsewhere) {
    const auto& s = game.state;
    EXPECT_EQ(s.cur_key, 40);
    EXPECT_EQ(s.prev_key, 0);
    EXPECT_EQ(s.player_move_request, 0);
    EXPECT_EQ(s.player_moved, 0);
    EXPECT_EQ(s.player_facing, 2);
    EXPECT_EQ(s.player_frame_toggle, 0);
    EXPECT_EQ(s.captured_count, 0);
    EXPECT_EQ(s.hit_points, 3);
    for (const auto& e : s.enemies) {
        EXPECT_EQ(e.direction, 2);
        EXPECT_EQ(e.alive, -1);
        EXPECT_EQ(e.frame_toggle, 0);
        EXPECT_EQ(e.move_request, 0);
        EXPECT_EQ(e.left, 0) << "set-up samples nothing";
    }
    for (const auto& b : s.bullets) EXPECT_EQ(b.active, 0);
    // Each row gives x1, x2, y1 and y2. The cells are 1024 wide and high and counted along the
    // rows, so cell k stands in column k % 3 and row k / 3: cell 5 is in column 2 and row 1, with
    // x from 2560 to 3584 and y from 1536 to 2560.
    const std::array<std::array<int, 4>, 9> cells{{{512, 1536, 512, 1536},
                                                   {1536, 2560, 512, 1536},
                                                   {2560, 3584, 512, 1536},
                                                   {512, 1536, 1536, 2560},
                                                   {1536, 2560, 1536, 2560},
                                                   {2560, 3584, 1536, 2560},
                                                   {512, 1536, 2560, 3584},
                                                   {1536, 2560, 2560, 3584},
                                                   {2560, 3584, 2560, 3584}}};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(s.blocks[k].x1, cells[k][0]) << k;
        EXPECT_EQ(s.blocks[k].x2, cells[k][1]) << k;
        EXPECT_EQ(s.blocks[k].y1, cells[k][2]) << k;
        EXPECT_EQ(s.blocks[k].y2, cells[k][3]) << k;
    }
}

// The lines are compared by index, so their order counts too. Three cells of four sides, each
// drawn as top, left, bottom and right, make 12 lines, and the frame adds 4.
TEST_F(set_up, draws_the_capture_cells_then_the_frame_on_a_cleared_surface) {
    auto& d = window.drawn();
    EXPECT_EQ(d.clears, 1);
    EXPECT_EQ(d.back, (platform::rgb{0, 100, 100}));
    struct expected_line {
        float x1, y1, x2, y2;
    };
    std::vector<expected_line> expected;
    // Each cell is a square of 512, with a gap of the same height below it: the first runs from
    // 1024 to 1536, and the next starts at 2048.
    for (float v : {1024.0F, 2048.0F, 3072.0F}) {
        expected.push_back({4352, v, 4864, v});
        expected.push_back({4352, v, 4352, v + 512});
        expected.push_back({4352, v + 512, 4864, v + 512});
        expected.push_back({4864, v, 4864, v + 512});
    }
    expected.push_back({502, 502, 502, 4096});
    expected.push_back({502, 502, 4096, 502});
    expected.push_back({502, 4096, 4096, 4096});
    expected.push_back({4096, 502, 4096, 4096});
    // The sizes must agree first, since the loop reads both lists with one index.
    ASSERT_EQ(d.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(d.lines[i].x1, expected[i].x1) << i;
        EXPECT_EQ(d.lines[i].y1, expected[i].y1) << i;
        EXPECT_EQ(d.lines[i].x2, expected[i].x2) << i;
        EXPECT_EQ(d.lines[i].y2, expected[i].y2) << i;
        EXPECT_EQ(d.lines[i].colour, (platform::rgb{0, 0, 255})) << i;
    }
}

TEST_F(set_up, the_window_holds_the_designed_controls) {
    ASSERT_EQ(window.blocks.size(), 9U);
    EXPECT_EQ(window.blocks[0].width, 480);
    // The first box is 15 narrower than the other eight, so it is checked on its own.
    for (int k = 1; k < 9; ++k) EXPECT_EQ(window.blocks[k].width, 495) << k;
    for (int k = 0; k < 9; ++k) {
        // Each box stands in the lower-right quarter of its cell.
        EXPECT_EQ(window.blocks[k].left, game.state.blocks[k].x1 + 512) << k;
        EXPECT_EQ(window.blocks[k].top, game.state.blocks[k].y1 + 512) << k;
    }
    EXPECT_EQ(label(game.Label2[0]).design.align, platform::text_align::right);
    EXPECT_EQ(label(game.Label2[2]).design.align, platform::text_align::left);
    EXPECT_EQ(label(game.Label1).design.font.families.front(), "Lucida Console");
    EXPECT_EQ(label(game.Label4).design.font.families.front(), "Terminal");
    EXPECT_EQ(intervals(), (std::array<int, 6>{1000, 0, 1, 1000, 0, 0}));
    EXPECT_FALSE(game.pause->enabled());
    EXPECT_EQ(static_cast<fake::menu_item&>(*game.pause).shortcut, "Ctrl+P");
    EXPECT_EQ(static_cast<fake::menu_item&>(*game.exit_).shortcut, "Ctrl+X");
    for (auto* item : {game.item_named("one"), game.item_named("two"), game.item_named("three"), game.pause})
        EXPECT_FALSE(item->checked());
}

// The fields get values that differ from those of a new game, so that a reset shows in one field
// and a kept value in another. Without that, a field that set-up wrongly cleared could pass
// unseen.
TEST_F(set_up, a_new_game_resets_only_its_own_fields) {
    auto& s = game.state;
    // A game in progress, with everything set-up must keep set to odd values.
    s.player_moved = -1;
    s.prev_key = 65;
    s.player_prev_left = 1000;
    s.player_prev_top = 1100;
    s.player_move_request = 1;
    s.player_frame_toggle = -1;
    s.cur_key = 37;
    s.player_facing = 3;
    s.captured_count = 2;
    s.hit_points = 1;
    for (auto& e : s.enemies) {
        // The values follow the order of the struct's members: after set-up left still reads 1 and
        // prev_top 6. Adding or moving a member would shift them and the checks below.
        e = core::enemy_state{0, 1, 2, 3, 4, 5, 6, 4, -1, 1, -1};
    }
    for (auto& b : s.bullets) {
        b.x = 700;
        b.y = 800;
        b.direction = 3;
        b.active = -1;
        b.dot_x[0] = 685;
    }
    enemy(1).load_picture("/opt/zorblat/enm_left_02.gif");
    player().set_left(1536);
    // This dot is there for the clear to wipe.
    window.drawn().set_point(1000, 1000, {255, 255, 255});

    game.set_up();

    EXPECT_EQ(s.player_moved, -1);
    EXPECT_EQ(s.prev_key, 65);
    EXPECT_EQ(s.player_prev_left, 1000);
    EXPECT_EQ(s.player_prev_top, 1100);
    EXPECT_EQ(s.player_move_request, 1);
    EXPECT_EQ(s.player_frame_toggle, -1);
    // From here on come the player's fields that a new game does reset. No hit-point item is
    // ticked, so the hit points go from 1 back to 3.
    EXPECT_EQ(s.cur_key, 40);
    EXPECT_EQ(s.player_facing, 2);
    EXPECT_EQ(s.captured_count, 0);
    EXPECT_EQ(s.hit_points, 3);
    for (const auto& e : s.enemies) {
        EXPECT_EQ(e.alive, -1);
        EXPECT_EQ(e.direction, 2);
        EXPECT_EQ(e.left, 1);
        EXPECT_EQ(e.prev_top, 6);
        EXPECT_EQ(e.moved, -1);
        EXPECT_EQ(e.move_request, 1);
        EXPECT_EQ(e.frame_toggle, -1);
    }
    // A bullet is just switched off. Its position, direction and dots keep their old values, so
    // they mean nothing while active is 0.
    for (const auto& b : s.bullets) {
        EXPECT_EQ(b.active, 0);
        EXPECT_EQ(b.x, 700);
        EXPECT_EQ(b.direction, 3);
        EXPECT_EQ(b.dot_x[0], 685);
    }
    EXPECT_EQ(enemy(1).picture, "enm_left_02.gif") << "an enemy keeps its last picture";
    EXPECT_EQ(player().left(), 512);
    EXPECT_TRUE(window.drawn().points.empty()) << "the clear wipes every dot";
    // Again 12 lines for the cells and 4 for the frame. A count of 32 would mean that the lines
    // from start-up had outlived the clear.
    EXPECT_EQ(window.drawn().lines.size(), 16U);
}

struct hit_point_case {
    bool one, two, three;
    int hit_points;
    const char* text;
    // googletest finds this by the argument's type and prints it for a failing case, for instance
    // "ticked 110" when one and two are ticked.
    friend void PrintTo(const hit_point_case& c, std::ostream* os) { *os << "ticked " << c.one << c.two << c.three; }
};

class hit_points : public game_fixture, public testing::WithParamInterface<hit_point_case> {};

// The items are looked at in the order one, two, three, and the first that is ticked decides: with
// one and two both ticked the result is 1, and with none it is 3. The ticks are set directly
// instead of by clicks, since a click on such an item starts a new game. The set-up that follows
// must show the same number in the label.
TEST_P(hit_points, come_from_the_first_ticked_item_or_three) {
    const auto c = GetParam();
    game.item_named("one")->set_checked(c.one);
    game.item_named("two")->set_checked(c.two);
    game.item_named("three")->set_checked(c.three);
    game.user_gethitpoint();
    EXPECT_EQ(game.state.hit_points, c.hit_points);
    game.set_up();
    EXPECT_EQ(label(game.Label3).text, c.text);
}

INSTANTIATE_TEST_SUITE_P(ticks, hit_points,
                         testing::Values(hit_point_case{false, false, false, 3, "HitPoint:  3"},
                                         hit_point_case{true, false, false, 1, "HitPoint:  1"},
                                         hit_point_case{false, true, false, 2, "HitPoint:  2"},
                                         hit_point_case{false, false, true, 3, "HitPoint:  3"},
                                         hit_point_case{true, true, false, 1, "HitPoint:  1"}));

// Both windows are shown first, so that the new game has something to hide. They are hidden and
// not destroyed: the game's pointers to them are still used afterwards.
TEST_F(set_up, hides_the_help_and_about_windows) {
    click(game.thisgame);
    click(game.about);
    click(game.thisgame);  // twice: still one window
    EXPECT_TRUE(game.help_form->visible());
    EXPECT_TRUE(game.about_form->visible());
    click(game.item_named("two"));  // a new game
    EXPECT_FALSE(game.help_form->visible());
    EXPECT_FALSE(game.about_form->visible());
}

// The forms are found by their place in the window's list, with help first and about second, so
// the order in which the game makes them matters here.
TEST_F(set_up, help_and_about_windows_carry_their_texts) {
    auto& help = *window.forms[0];
    auto& about = *window.forms[1];
    EXPECT_EQ(help.design.caption, "Help");
    EXPECT_EQ(help.design.width, 3585);
    EXPECT_EQ(help.design.height, 1470);
    ASSERT_EQ(help.design.labels.size(), 4U);
    EXPECT_EQ(help.design.labels[0].caption, "Use the arrow keys to move.");
    EXPECT_EQ(help.design.labels[1].caption, "Space to fire.");
    EXPECT_EQ(help.design.labels[2].caption, "Escape key or Ctrl + X to Exit game.");
    EXPECT_EQ(help.design.labels[3].caption, "Ctrl + P to pause the game.");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(help.design.labels[i].left, 120);
        // The help lines stand 240 apart, with their tops at 240, 480, 720 and 960.
        EXPECT_EQ(help.design.labels[i].top, 240 + 240 * i);
        EXPECT_EQ(help.design.labels[i].font.families.front(), "Tahoma");
    }
    EXPECT_EQ(about.design.caption, "about");
    EXPECT_EQ(about.design.width, 3705);
    EXPECT_EQ(about.design.height, 2640);
    ASSERT_EQ(about.design.labels.size(), 3U);
    EXPECT_EQ(about.design.labels[0].caption, "THE");
    EXPECT_EQ(about.design.labels[1].caption, "ZORBLAT");
    EXPECT_EQ(about.design.labels[2].caption, "GAME");
    EXPECT_EQ(about.design.labels[1].top, 1058);
}

}  // namespace
