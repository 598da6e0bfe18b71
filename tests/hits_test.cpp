// SPDX-License-Identifier: GPL-3.0-or-later
// What bullets strike: the player losing hit points, enemies captured, and the
// end of a game raised from inside the check that found it.

#include <gtest/gtest.h>

#include "core/hits.h"
#include "core/player_collision.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;

// Puts bullets and sprites at chosen twips, runs a collision check or a timer handler, and reads
// the result from the game state, the labels and the boxes shown. In these tests bullets 0 to 2
// strike the player through user_bulletcollision, and bullet 3 strikes enemies through
// ai_bulletcollision. A bullet's active field is -1 in flight and 0 when idle. The same table of
// edge positions serves both kinds of target. The later tests follow a hit into the end-of-game
// box, which opens inside the check itself.
struct edge_case {
    const char* what;
    int x, y;
    bool strikes;
    friend void PrintTo(const edge_case& c, std::ostream* os) { *os << c.what; }
};

// A sprite at 1536, 1536 spans 1536..2016 in both axes.
const auto edge_cases = testing::Values(
    edge_case{"inside", 1776, 1776, true}, edge_case{"on the left edge", 1536, 1776, false},
    edge_case{"one twip in from the left", 1537, 1776, true}, edge_case{"on the right edge", 2016, 1776, false},
    edge_case{"one twip in from the right", 2015, 1776, true}, edge_case{"on the top edge", 1776, 1536, false},
    edge_case{"on the bottom edge", 1776, 2016, false}, edge_case{"one twip in from the bottom", 1776, 2015, true},
    edge_case{"outside", 1000, 1776, false});

class player_hit : public game_fixture, public testing::WithParamInterface<edge_case> {};

// The comparison excludes the edges: with the sprite at 1536, x = 1537 and x = 2015 strike while
// 1536 and 2016 miss. A strike costs one hit point, from 3 to 2, makes the bullet idle and parks
// it at -15, -15.
TEST_P(player_hit, only_strictly_inside_the_players_sprite) {
    const auto& c = GetParam();
    player().set_left(1536);
    player().set_top(1536);
    auto& b = game.state.bullets[1];
    // The casts are needed because braces do not allow narrowing from an int variable to a 16-bit
    // field.
    b = core::bullet_state{static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), 2, -1};
    core::user_bulletcollision(game.procedures());
    EXPECT_EQ(game.state.hit_points, c.strikes ? 2 : 3);
    EXPECT_EQ(b.active, c.strikes ? 0 : -1);
    if (c.strikes) {
        EXPECT_EQ(b.x, -15);
        EXPECT_EQ(b.y, -15);
    }
    EXPECT_EQ(label(game.Label3).text, c.strikes ? "HitPoint:  2" : "HitPoint:  3");
}

INSTANTIATE_TEST_SUITE_P(edges, player_hit, edge_cases);

class enemy_hit : public game_fixture, public testing::WithParamInterface<edge_case> {};

// Only the sprite is moved here; the check samples the enemy's rectangle itself before comparing,
// which is why the state holds 1536 afterwards without a separate call to ai_getcoords.
TEST_P(enemy_hit, only_strictly_inside_the_enemys_sampled_rectangle) {
    const auto& c = GetParam();
    enemy(1).set_left(1536);
    enemy(1).set_top(1536);
    auto& b = game.state.bullets[3];
    b = core::bullet_state{static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), 2, -1};
    core::ai_bulletcollision(game.procedures(), 1);
    const auto& e = game.state.enemies[1];
    EXPECT_EQ(game.state.captured_count, c.strikes ? 1 : 0);
    EXPECT_EQ(e.alive, c.strikes ? 0 : -1);
    EXPECT_EQ(label(game.Label5).text, c.strikes ? " 1/3" : " 0/3");
    // The rectangle describes where the enemy was struck, not its capture cell.
    EXPECT_EQ(e.left, 1536);
    // The far edges are the near edge plus the sprite's size: 1536 + 480 = 2016.
    EXPECT_EQ(e.right, 2016);
    EXPECT_EQ(e.bottom, 2016);
    // A captured enemy's sprite is moved out of play, for enemy 1 to 4372, 1034; after a miss it
    // stays where it was put.
    EXPECT_EQ(enemy(1).left(), c.strikes ? 4372 : 1536);
    EXPECT_EQ(enemy(1).top(), c.strikes ? 1034 : 1536);
}

INSTANTIATE_TEST_SUITE_P(edges, enemy_hit, edge_cases);

using hits = game_fixture;

TEST_F(hits, ai_getcoords_moves_the_last_sample_into_prev) {
    auto& e = game.state.enemies[0];
    // Values no sprite here has, so finding them in prev shows that the old sample was copied
    // before the new one overwrote it. Enemy 0 starts at 3584, and 3584 + 480 = 4064.
    e.left = 100;
    e.top = 200;
    core::ai_getcoords(game.procedures(), 0);
    EXPECT_EQ(e.prev_left, 100);
    EXPECT_EQ(e.prev_top, 200);
    EXPECT_EQ(e.left, 3584);
    EXPECT_EQ(e.top, 3584);
    EXPECT_EQ(e.right, 4064);
    EXPECT_EQ(e.bottom, 4064);
}

// A position off the whole twips is sampled to the nearest, ties to even
// (the width, 480, is whole: the far edges round as the near ones).
TEST_F(hits, ai_getcoords_samples_to_the_nearest_twip_ties_to_even) {
    struct sampled {
        float at;
        std::int16_t near_edge, far_edge;
    };
    // Halves are exact in a float, so these are true ties. 1536.5 goes down to 1536 and 1537.5 up
    // to 1538; rounding halves away from zero would give 1537 for the first and -1 for -0.5.
    // 1536.75 tells rounding from truncation. The far edge follows, as in -2 + 480 = 478.
    for (const auto& c : {sampled{1536.5F, 1536, 2016}, sampled{1537.5F, 1538, 2018}, sampled{1536.25F, 1536, 2016},
                          sampled{1536.75F, 1537, 2017}, sampled{-0.5F, 0, 480}, sampled{-1.5F, -2, 478}}) {
        enemy(0).set_left(c.at);
        enemy(0).set_top(c.at);
        core::ai_getcoords(game.procedures(), 0);
        const auto& e = game.state.enemies[0];
        EXPECT_EQ(e.left, c.near_edge) << c.at;
        EXPECT_EQ(e.top, c.near_edge) << c.at;
        EXPECT_EQ(e.right, c.far_edge) << c.at;
        EXPECT_EQ(e.bottom, c.far_edge) << c.at;
    }
}

TEST_F(hits, an_idle_bullet_strikes_nothing) {
    // Both positions would strike if the bullets were in flight: 752, 752 hits the player in the
    // next test, and 3824 is the middle of enemy 0, 3584 + 240. Only the 0 in active holds them
    // back.
    game.state.bullets[0] = core::bullet_state{752, 752, 2, 0};
    game.state.bullets[3] = core::bullet_state{3824, 3824, 2, 0};
    core::user_bulletcollision(game.procedures());
    core::ai_bulletcollision(game.procedures(), 0);
    EXPECT_EQ(game.state.hit_points, 3);
    EXPECT_EQ(game.state.captured_count, 0);
}

TEST_F(hits, three_hits_from_three_hit_points_lose_the_game) {
    click(game.item_named("three"));
    std::vector<std::string> shown;
    // The label is copied while the box is open, because the answer yes sets up a new game and
    // rewrites it before the call returns.
    window.on_box = [&] { shown.push_back(label(game.Label3).text); };
    for (int hit = 0; hit < 3; ++hit) {
        game.state.bullets[hit] = core::bullet_state{752, 752, 2, -1};
        core::user_bulletcollision(game.procedures());
        // The third hit is left out here: by then the box has been answered and the label belongs
        // to the new game.
        if (hit < 2) {
            EXPECT_EQ(label(game.Label3).text, hit == 0 ? "HitPoint:  2" : "HitPoint:  1");
        }
    }
    ASSERT_EQ(window.boxes.size(), 1U);
    EXPECT_EQ(window.boxes[0].title, " {YOU LOSE} ");
    EXPECT_EQ(window.boxes[0].prompt, "Do you want to play again?");
    EXPECT_EQ(shown, (std::vector<std::string>{"HitPoint:  0"}));
    EXPECT_EQ(game.state.hit_points, 3) << "yes: a new game with the ticked item's hit points";
}

// Both hits are taken off before the box opens, 1 to 0 to -1, so the box appears once and the
// label behind it reads -1. The loss must therefore be recognised below zero as well as at zero.
TEST_F(hits, two_bullets_in_one_check_from_one_hit_point_still_lose) {
    click(game.item_named("one"));
    std::string shown;
    window.on_box = [&] { shown = label(game.Label3).text; };
    game.state.bullets[0] = core::bullet_state{700, 752, 2, -1};
    game.state.bullets[2] = core::bullet_state{800, 752, 1, -1};
    core::user_bulletcollision(game.procedures());
    ASSERT_EQ(window.boxes.size(), 1U);
    EXPECT_EQ(window.boxes[0].title, " {YOU LOSE} ");
    EXPECT_EQ(shown, "HitPoint: -1");
    EXPECT_EQ(game.state.hit_points, 1);
}

TEST_F(hits, a_hit_inside_a_player_step_stands_when_the_step_is_undone) {
    click(game.item_named("one"));
    // Raised from 1 so that a single hit leaves the game running; otherwise the box would open and
    // set-up would replace everything checked below.
    game.state.hit_points = 3;
    player().set_left(960);
    player().set_top(512);
    // At top 512 the sprite ends at 992, so a bullet at 1040 is outside it until the step down.
    // The strike is found during the step, and undoing the step restores the position but not the
    // hit point.
    game.state.bullets[0] = core::bullet_state{1200, 1040, 1, -1};  // inside the sprite one step down
    game.state.cur_key = 40;
    game.state.player_move_request = 1;
    game.timer2();
    EXPECT_EQ(player().top(), 512) << "the step into block 0's cell is undone";
    EXPECT_EQ(game.state.hit_points, 2);
    EXPECT_EQ(game.state.bullets[0].active, 0);
}

// A game with two captures, the player's bullet one tick short of enemy 0 at its start.
class third_capture : public game_fixture {
protected:
    void SetUp() override {
        // The click must come first, because set-up resets the count, the enemies and their
        // places, and would wipe out what the following lines arrange.
        click(game.item_named("one"));
        game.state.captured_count = 2;
        enemy(1).set_left(4372);
        enemy(1).set_top(1034);
        enemy(2).set_left(4372);
        enemy(2).set_top(2068);
        game.state.enemies[1].alive = 0;
        game.state.enemies[2].alive = 0;
        // The bullet moves 15 twips a tick: from 3554 to 3569, 3584 and 3599. Enemy 0's top edge
        // is at 3584 and does not count as inside, so the third tick captures.
        game.state.bullets[3] = core::bullet_state{3824, 3554, 2, -1};
        window.on_box = [&] { at_box = label(game.Label5).text; };
    }
    std::string at_box;
};

TEST_F(third_capture, wins_and_with_yes_the_tick_finishes_on_the_new_game) {
    const int writes = label(game.Label5).writes;
    game.timer3();  // 3569
    EXPECT_EQ(at_box, "");
    game.timer3();  // 3584: on the edge, no capture yet
    EXPECT_EQ(at_box, "");
    game.timer3();  // 3599: inside enemy 0
    ASSERT_EQ(window.boxes.size(), 1U);
    EXPECT_EQ(window.boxes[0].title, " [YOU WON!] ");
    EXPECT_EQ(at_box, " 3/3");
    // After the box: set-up, then the same bullet check goes on for enemies 1 and 2.
    EXPECT_EQ(game.state.captured_count, 0);
    EXPECT_EQ(label(game.Label5).text, " 0/3");
    // Three writes a tick for two ticks; then the capture's, set-up's, and enemies 1 and 2's.
    EXPECT_EQ(label(game.Label5).writes, writes + 2 * 3 + 1 + 1 + 2);
    // 512 can only have been sampled after set-up put the enemy back; before the box its sprite
    // stood at 4372.
    EXPECT_EQ(game.state.enemies[1].left, 512) << "enemy 1's rectangle sampled at its start";
    EXPECT_EQ(game.state.enemies[2].top, 512);
    EXPECT_EQ(enemy(0).left(), 3584);
    EXPECT_EQ(game.state.bullets[3].active, 0);
    EXPECT_EQ(window.most_boxes_open, 1);
}

TEST_F(third_capture, with_no_ends_the_program_inside_the_tick) {
    window.answer = platform::answer_no;
    game.timer3();
    game.timer3();
    // The exception leaves through timer3, so neither set-up nor the rest of the enemy loop runs.
    // The label stays at 3/3, and enemy 1's rectangle keeps the 4372 sampled on the earlier ticks.
    EXPECT_THROW(game.timer3(), platform::program_ended);
    EXPECT_EQ(label(game.Label5).text, " 3/3");
    EXPECT_EQ(game.state.enemies[1].left, 4372) << "nothing ran after the box";
}

TEST_F(hits, a_bullet_before_the_first_game_captures_the_enemy_below_and_a_game_puts_it_back) {
    game.key_down(32, 0);  // the player faces down from the start: the left road
    window.beats(200);     // about three seconds: the bullet timer runs before any game
    EXPECT_EQ(game.state.captured_count, 1);
    EXPECT_EQ(enemy(1).left(), 4372);
    EXPECT_EQ(enemy(1).top(), 1034);
    EXPECT_EQ(game.state.enemies[1].alive, 0);
    EXPECT_EQ(label(game.Label5).text, " 1/3");
    EXPECT_TRUE(window.boxes.empty());
    // Starting a game undoes the early capture: the enemy returns to its start alive, and the
    // count goes back to 0.
    click(game.item_named("two"));
    EXPECT_EQ(enemy(1).left(), 512);
    EXPECT_EQ(enemy(1).top(), 3584);
    EXPECT_EQ(game.state.enemies[1].alive, -1);
    EXPECT_EQ(label(game.Label5).text, " 0/3");
}

}  // namespace
