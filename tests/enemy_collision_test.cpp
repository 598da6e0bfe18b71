// SPDX-License-Identifier: GPL-3.0-or-later
// An enemy's steps against the arena's edge, the block cells, the other
// enemies and the player; every undo draws a new heading.

#include <gtest/gtest.h>

#include <vector>

#include "core/label_text.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;
using testing_support::place;
using testing_support::put;

// One enemy step with its setting and outcome. An undone step is a case whose `to` equals its
// `from`, and it is the only kind that lists draws.
struct step_case {
    const char* what;
    place from;
    int heading;
    // A shorter list leaves the rest where the new game put them, so a case names only the sprites
    // it needs, in this fixed order.
    std::vector<place> others;  // enemies 1 and 2, then the player, when given
    std::vector<float> draws;   // two for each undo: the chance draw, then the heading
    place to;
    int heading_after;
    friend void PrintTo(const step_case& c, std::ostream* os) { *os << c.what; }
};

// Each case gets a fixture of its own, so no sprite position, scripted draw or heading carries
// over from the case before.
class enemy_steps : public game_fixture, public testing::WithParamInterface<step_case> {};

// Drives a single Timer5 tick by hand, with the request already raised, so no decision tick can
// draw or turn the enemy first.
TEST_P(enemy_steps, end_where_the_rules_allow_with_the_last_heading_drawn) {
    const auto& c = GetParam();
    click(game.item_named("one"));
    platform::sprite* others[] = {game.enemy[1], game.enemy[2], game.Image1};
    for (std::size_t k = 0; k < c.others.size(); ++k) put(*others[k], c.others[k]);
    put(enemy(0), c.from);
    auto& e = game.state.enemies[0];
    e.left = static_cast<std::int16_t>(c.from.left);  // as the decision tick sampled it
    e.top = static_cast<std::int16_t>(c.from.top);
    e.direction = static_cast<std::int16_t>(c.heading);
    e.move_request = 1;
    // Pushed one at a time, in the order the step will take them.
    for (float v : c.draws) random.push({v});
    game.timer5();
    EXPECT_EQ(enemy(0).left(), c.to.left);
    EXPECT_EQ(enemy(0).top(), c.to.top);
    EXPECT_EQ(e.direction, c.heading_after);
    // Starting a game draws nothing, so this count is the step's alone: none for a step that
    // stands, two for each undo.
    EXPECT_EQ(random.draws, static_cast<long>(c.draws.size()));
    // The label must show where the enemy ended, not where it tried to go. Each number carries a
    // leading space, so 2560 and 512 read " 2560, 512".
    EXPECT_EQ(label(game.Label2[0]).text, core::number_text(c.to.left).append(",").append(core::number_text(c.to.top)));
    for (std::size_t k = 0; k < c.others.size(); ++k) {
        EXPECT_EQ(others[k]->left(), c.others[k].left) << "the sprite it ran into does not move";
    }
}

constexpr int up = 1, down = 2, left = 3, right = 4;

// A step is 64 twips, and standing exactly on 512 or 3584 is still allowed: 576 - 64 = 512 stands,
// 3584 + 64 = 3648 does not. Contact includes equal edges: from 992 the step reaches 1056, 480
// short of the other sprite's 1536, and is undone. In the last case the step right leaves the road
// and also touches enemy 1, 480 below, so two headings are drawn, up and then down, and only down
// remains.
INSTANTIATE_TEST_SUITE_P(
    rules, enemy_steps,
    testing::Values(
        step_case{"down off the bottom road is undone", {3584, 3584}, down, {}, {0.5F, 0.0F}, {3584, 3584}, up},
        step_case{"the same heading drawn again", {3584, 3584}, down, {}, {0.5F, 0.3F}, {3584, 3584}, down},
        step_case{"up onto the top road stands", {2560, 576}, up, {}, {}, {2560, 512}, up},
        step_case{"left off the left road is undone", {512, 2560}, left, {}, {0.5F, 0.99F}, {512, 2560}, right},
        step_case{"right onto the right road stands", {3520, 2560}, right, {}, {}, {3584, 2560}, right},
        step_case{"down into a cell is undone", {960, 512}, down, {}, {0.5F, 0.5F}, {960, 512}, left},
        step_case{"down along a column line stands", {1536, 512}, down, {}, {}, {1536, 576}, down},
        step_case{"onto another enemy is undone", {1024, 512}, right, {{1536, 512}}, {0.5F, 0.0F}, {1024, 512}, up},
        step_case{"touching edges meet", {992, 1536}, right, {{1536, 1536}}, {0.5F, 0.0F}, {992, 1536}, up},
        step_case{"onto the player is undone",
                  {1024, 2560},
                  right,
                  {{512, 3584}, {3584, 512}, {1536, 2560}},
                  {0.5F, 0.5F},
                  {1024, 2560},
                  left},
        step_case{
            "enemy 2 is tested too", {3584, 1600}, up, {{512, 3584}, {3584, 1088}}, {0.5F, 0.75F}, {3584, 1600}, right},
        step_case{"two undos in one step: the last heading stands",
                  {3584, 2496},
                  right,
                  {{3584, 2976}},
                  {0.5F, 0.0F, 0.5F, 0.3F},
                  {3584, 2496},
                  down}));

using enemy_collision = game_fixture;

// The capture check runs within the step, after the move, so what the rest of the step does with
// the enemy has to suit its new place in the cell.
TEST_F(enemy_collision, a_capture_inside_the_step_leaves_the_enemy_in_its_cell_heading_down) {
    click(game.item_named("one"));
    enemy(0).set_left(3584);
    enemy(0).set_top(2560);
    auto& e = game.state.enemies[0];
    e.direction = up;
    e.move_request = 1;
    // Slots 0 to 2 belong to the enemies of the same number; this fourth slot holds the bullet
    // that captures.
    game.state.bullets[3] = core::bullet_state{3824, 2700, 1, -1};  // inside the enemy one step up
    game.timer5();
    EXPECT_EQ(enemy(0).left(), 4372);
    EXPECT_EQ(enemy(0).top(), 1034);
    EXPECT_EQ(e.alive, 0);
    // The capture overrides the heading up that the step began with.
    EXPECT_EQ(e.direction, down);
    EXPECT_EQ(enemy(0).picture, "enm_fron_02.gif") << "the step goes on to the picture for heading down";
    EXPECT_EQ(label(game.Label2[0]).text, " 4372, 1034");
    // The cell at 4372 lies beyond the right road at 3584, yet the captured enemy is not treated
    // as off the edge: an undo would have drawn twice.
    EXPECT_EQ(random.draws, 0);
}

// A new game puts the sprites back in their corners but leaves the old samples and step requests
// standing. The step must therefore move from the sprite's own place; starting from the sample
// would put the enemies near 2560, 1536.
TEST_F(enemy_collision, a_step_pending_over_a_new_game_starts_from_the_corners) {
    click(game.item_named("one"));
    // Sampled in the old game, then every enemy asks for a step, and a new game begins.
    for (int i = 0; i < 3; ++i) {
        auto& e = game.state.enemies[i];
        e.left = 2560;
        e.top = 1536;
        e.move_request = 1;
    }
    click(game.item_named("two"));
    // Both stand at 3584 heading down, so the step to 3648 is undone. The pairs are used in enemy
    // order: 0.0 turns enemy 0 up, 0.99 turns enemy 1 right.
    random.push({0.5F, 0.0F, 0.5F, 0.99F});  // enemies 0 and 1 draw after their undo
    game.timer5();
    EXPECT_EQ(enemy(0).left(), 3584);
    EXPECT_EQ(enemy(0).top(), 3584);
    EXPECT_EQ(game.state.enemies[0].direction, up);
    EXPECT_EQ(enemy(1).left(), 512);
    EXPECT_EQ(enemy(1).top(), 3584);
    EXPECT_EQ(game.state.enemies[1].direction, right);
    EXPECT_EQ(enemy(2).left(), 3584);
    EXPECT_EQ(enemy(2).top(), 576) << "enemy 2 walks down";
    EXPECT_EQ(game.state.enemies[0].prev_left, 2560) << "left from the old game's sample";
    // Enemy 2 goes from 512 to 576 without an undo and so adds no draws.
    EXPECT_EQ(random.draws, 4);
}

}  // namespace
