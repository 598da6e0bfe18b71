// SPDX-License-Identifier: GPL-3.0-or-later
// The enemies' decisions, with the draws from the random source scripted.

#include <gtest/gtest.h>

#include <vector>

#include "core/enemy_heading.h"
#include "core/enemy_roaming.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;

// One decision tick for enemy 0. The draws come in a fixed order: the gate, then whether to turn,
// then what a turn needs, so a draw too many or too few shifts the meaning of those that follow.
struct decision_case {
    const char* what;
    float left, top;  // where enemy 0 stands
    std::int16_t alive;
    std::int16_t pending;      // move_request before the tick
    std::vector<float> draws;  // enemy 0's; enemies 1 and 2 then draw a gate that fails
    int direction;             // after the tick (it starts heading down)
    int move_request;
    // Enemy 0's own draws plus one gate each for enemies 1 and 2: four draws for a turn at a
    // crossing make 6 in all.
    long consumed;  // draws of the whole tick
    bool new_heading;
    friend void PrintTo(const decision_case& c, std::ostream* os) { *os << c.what; }
};

class decisions : public game_fixture, public testing::WithParamInterface<decision_case> {};

// Only the decision tick runs here, so the request it raises is still standing when it is checked.
TEST_P(decisions, take_the_draws_in_order_and_end_in_a_step_request) {
    const auto& c = GetParam();
    click(game.item_named("one"));
    enemy(0).set_left(c.left);
    enemy(0).set_top(c.top);
    auto& e = game.state.enemies[0];
    e.alive = c.alive;
    e.move_request = c.pending;
    for (float v : c.draws) random.push({v});
    // A gate passes below 0.25, so 0.25, 0.99 and 0.5 all fail it. The third is there so that one
    // draw too many shows up as a wrong count.
    random.push({0.25F, 0.99F, 0.5F});  // three spares: enemies 1 and 2 take one each
    // Taken after the game has started, so pictures loaded by the start are not counted.
    const auto loads = enemy(0).loads.size();
    game.timer6();
    EXPECT_EQ(e.direction, c.direction);
    EXPECT_EQ(e.move_request, c.move_request);
    EXPECT_EQ(random.draws, c.consumed);
    EXPECT_EQ(e.left, c.left) << "sampled on every tick";
    EXPECT_EQ(e.top, c.top);
    // Counting loads tells a redrawn heading from a kept one even when both are down.
    EXPECT_EQ(enemy(0).loads.size(), loads + (c.new_heading ? 1 : 0)) << "a drawn heading shows its picture";
}

// The cases sit on both sides of each limit: 0.2 passes the gate and 0.25 fails; at a crossing
// 0.49 keeps the heading and 0.5 turns; between crossings 0.0999 turns and 0.1 keeps. A turn at a
// crossing takes two more draws, of which only the last picks the heading; between crossings it
// takes one. A crossing needs both coordinates on road lines, so 512, 1024 is none.
INSTANTIATE_TEST_SUITE_P(
    table, decisions,
    testing::Values(
        decision_case{"the gate fails at 0.25", 3584, 3584, -1, 0, {0.25F}, 2, 0, 3, false},
        decision_case{"at a crossing, below one half: same heading", 3584, 3584, -1, 0, {0.2F, 0.49F}, 2, 1, 4, false},
        decision_case{
            "at a crossing, one half: a new heading", 3584, 3584, -1, 0, {0.0F, 0.5F, 0.99F, 0.0F}, 1, 1, 6, true},
        decision_case{"a new heading may be the old one", 3584, 3584, -1, 0, {0.1F, 0.7F, 0.3F, 0.3F}, 2, 1, 6, true},
        decision_case{"heading draw 0.99 is right", 3584, 3584, -1, 0, {0.1F, 0.7F, 0.3F, 0.99F}, 4, 1, 6, true},
        decision_case{"heading draw 0.5 is left", 3584, 3584, -1, 0, {0.1F, 0.7F, 0.3F, 0.5F}, 3, 1, 6, true},
        decision_case{
            "between crossings, below a tenth: a new heading", 3584, 3520, -1, 0, {0.1F, 0.0999F, 0.5F}, 3, 1, 5, true},
        decision_case{"between crossings, a tenth: same heading", 3584, 3520, -1, 0, {0.1F, 0.1F}, 2, 1, 4, false},
        decision_case{
            "one coordinate on a road line is between crossings", 512, 1024, -1, 0, {0.1F, 0.05F, 0.0F}, 1, 1, 5, true},
        decision_case{"both on road lines is a crossing", 512, 1536, -1, 0, {0.1F, 0.6F, 0.0F, 0.8F}, 4, 1, 6, true},
        decision_case{
            "a pending step takes the gate draw and decides nothing", 3584, 3584, -1, 1, {0.0F}, 2, 1, 3, false},
        decision_case{
            "a captured enemy draws no heading but asks for a step", 4372, 1034, 0, 0, {0.0F}, 2, 1, 3, false}));

using enemy_roaming = game_fixture;

// The first argument is the chance of turning and the second the enemy. Zero means turn without
// fail: the chance draw is still taken but its value, 0.7 here, does not matter. Dropping that
// draw would shift all later ones.
TEST_F(enemy_roaming, ai_changedir_always_draws_twice_for_zero_and_never_for_a_captured_enemy) {
    random.push({0.7F, 0.0F});
    core::ai_changedir(game.procedures(), 0, 1);
    EXPECT_EQ(game.state.enemies[1].direction, 1);
    EXPECT_EQ(random.draws, 2);
    EXPECT_EQ(enemy(1).picture, "enm_back_02.gif");
    game.state.enemies[1].alive = 0;
    core::ai_changedir(game.procedures(), 0, 1);
    // Still 2: the captured enemy returns before either draw, which keeps its heading as well.
    EXPECT_EQ(random.draws, 2);
    EXPECT_EQ(game.state.enemies[1].direction, 1);
}

// The whole effect of one step that meets nothing: 3584 - 64 = 3520 to the left, with the top
// unchanged.
TEST_F(enemy_roaming, a_step_moves_64_twips_along_the_heading_and_rewrites_the_label) {
    click(game.item_named("one"));
    auto& e = game.state.enemies[2];  // at 3584, 512
    e.left = 3584;                    // as the decision tick sampled it
    e.top = 512;
    e.direction = 3;
    e.move_request = 1;
    game.timer5();
    EXPECT_EQ(enemy(2).left(), 3520);
    EXPECT_EQ(enemy(2).top(), 512);
    EXPECT_EQ(e.prev_left, 3584) << "the capture check moved the sample into prev";
    EXPECT_EQ(e.prev_top, 512);
    EXPECT_EQ(e.left, 3520);
    // -1 is true here; the idle animation reads this flag to skip an enemy that has just stepped.
    EXPECT_EQ(e.moved, -1);
    // The request is used up, so the next step tick does nothing until another decision.
    EXPECT_EQ(e.move_request, 0);
    EXPECT_EQ(label(game.Label2[2]).text, " 3520, 512");
    EXPECT_EQ(enemy(2).picture, "enm_left_02.gif");
}

TEST_F(enemy_roaming, a_captured_enemy_does_not_step_at_all) {
    click(game.item_named("one"));
    auto& e = game.state.enemies[0];
    enemy(0).set_left(4372);
    enemy(0).set_top(1034);
    e.alive = 0;
    e.move_request = 1;
    // Counting writes catches a label rewritten with the same text, which comparing the text would
    // miss.
    const int writes = label(game.Label2[0]).writes;
    game.timer5();
    EXPECT_EQ(enemy(0).left(), 4372);
    EXPECT_EQ(enemy(0).top(), 1034);
    // Left at 0, so the idle animation goes on animating the captured enemy.
    EXPECT_EQ(e.moved, 0);
    EXPECT_EQ(e.move_request, 0) << "the request is cleared all the same";
    EXPECT_EQ(label(game.Label2[0]).writes, writes);
}

// Timer6 decides and Timer5 steps; the request is the only link between them, so the order of the
// two calls matters.
TEST_F(enemy_roaming, a_step_comes_only_on_a_step_tick_after_the_decision) {
    click(game.item_named("one"));
    game.timer5();  // nothing asked yet
    EXPECT_EQ(enemy(2).top(), 512);
    // Enemies 0 and 1 fail their gates at 0.9. Enemy 2 passes with 0.0, and 0.2 is below one half,
    // so it keeps its heading.
    random.push({0.9F, 0.9F, 0.0F, 0.2F});  // enemy 2 decides at its crossing, keeps heading down
    game.timer6();
    EXPECT_EQ(game.state.enemies[2].move_request, 1);
    game.timer5();
    EXPECT_EQ(enemy(2).top(), 576);
}

// Runs through the window's beats instead of calling the timers, so it also covers when they are
// started and stopped.
TEST_F(enemy_roaming, nothing_samples_decides_or_steps_before_a_game_or_while_paused) {
    window.beats(64);  // Timer5 and Timer6 are stopped before the first game
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(game.state.enemies[0].left, 0);
    click(game.item_named("one"));
    click(game.pause);
    // Raised by hand while paused: with the timers held it must neither be carried out nor be
    // lost.
    game.state.enemies[0].move_request = 1;
    window.beats(64);
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(enemy(0).top(), 3584);
    click(game.pause);
    // One failing gate for each enemy, so the beat's decision tick raises no request of its own.
    random.push({0.9F, 0.9F, 0.9F});
    // Up, because from 3584 a step down would leave the road and be undone. The step then ends at
    // 3584 - 64 = 3520.
    game.state.enemies[0].direction = 1;
    window.beat();  // Timer6 is due a millisecond after the resume, Timer5 too
    EXPECT_EQ(enemy(0).top(), 3520) << "the request raised before the pause is carried out";
}

}  // namespace
