// SPDX-License-Identifier: GPL-3.0-or-later
// The player's steps against the arena's edge, the block cells and the enemies.

#include <gtest/gtest.h>

#include <vector>

#include "core/arena_checks.h"
#include "core/player_collision.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;
using testing_support::place;
using testing_support::put;

// One step tried from a given place. When the rules undo the step, the expected place is the same
// as the starting one.
struct step_case {
    const char* what;
    place from;
    int key;
    std::vector<place> enemies;  // where enemies 0, 1, ... stand instead of their starts
    place to;
    friend void PrintTo(const step_case& c, std::ostream* os) { *os << c.what; }
};

class player_steps : public game_fixture, public testing::WithParamInterface<step_case> {};

// Sets the key and the request straight into the state, without key_down, so that a single Timer2
// tick takes exactly one step. The previous position must equal the starting place whether the
// step stands or is undone.
TEST_P(player_steps, end_where_the_rules_allow) {
    const auto& c = GetParam();
    click(game.item_named("one"));
    // Only the listed enemies are moved; the rest keep the places that starting the game gave
    // them.
    for (std::size_t i = 0; i < c.enemies.size(); ++i) put(enemy(static_cast<int>(i)), c.enemies[i]);
    put(player(), c.from);
    // Must follow the click that starts the game, because set-up makes Down the last key.
    game.state.cur_key = static_cast<std::int16_t>(c.key);
    game.state.player_move_request = 1;
    game.timer2();
    EXPECT_EQ(player().left(), c.to.left);
    EXPECT_EQ(player().top(), c.to.top);
    EXPECT_EQ(game.state.player_prev_left, c.from.left);
    EXPECT_EQ(game.state.player_prev_top, c.from.top);
}

// The key codes of the arrow keys, as the game's key handler receives them.
constexpr int up = 38, down = 40, left = 37, right = 39;

// A step is 64. Taking sprites as 480 wide, a step from 992 ends at 1056, and 1056 + 480 = 1536
// touches the enemy's left edge, so it is undone. From 960 the right edge comes to 1504 and the
// step stands. Enemies are sent to {0, 0} where their starts would be in the way: the first one
// starts at 3584, 3584, just where the step onto the bottom road ends.
INSTANTIATE_TEST_SUITE_P(
    rules, player_steps,
    testing::Values(
        step_case{"up from the top road is undone", {512, 512}, up, {}, {512, 512}},
        step_case{"up onto the top road stands", {512, 576}, up, {}, {512, 512}},
        step_case{"down from the bottom road is undone", {1536, 3584}, down, {}, {1536, 3584}},
        step_case{"down onto the bottom road stands", {3584, 3520}, down, {{0, 0}}, {3584, 3584}},
        step_case{"left from the left road is undone", {512, 1536}, left, {}, {512, 1536}},
        step_case{"right from the right road is undone", {3584, 1536}, right, {}, {3584, 1536}},
        step_case{"right onto the right road stands", {3520, 1536}, right, {}, {3584, 1536}},
        step_case{"down into a cell between crossings is undone", {960, 512}, down, {}, {960, 512}},
        step_case{"down along a column line stands", {1536, 512}, down, {}, {1536, 576}},
        step_case{"right into a cell from a column is undone", {1536, 1024}, right, {}, {1536, 1024}},
        step_case{"up into the middle cell is undone", {2048, 2560}, up, {}, {2048, 2560}},
        step_case{"along a row line between cells stands", {2048, 2560}, right, {}, {2112, 2560}},
        step_case{"onto an enemy is undone", {1024, 512}, right, {{1536, 512}}, {1024, 512}},
        step_case{"touching edges meet", {992, 512}, right, {{1536, 512}}, {992, 512}},
        step_case{"a step short of touching stands", {960, 512}, right, {{1536, 512}}, {1024, 512}},
        step_case{"an enemy on another road does not block", {1024, 512}, right, {{1536, 1536}}, {1088, 512}},
        step_case{"the third enemy blocks too", {512, 2560}, down, {{0, 0}, {0, 0}, {512, 3072}}, {512, 2560}},
        step_case{"a captured enemy never blocks", {3584, 1088}, down, {{4372, 1034}}, {3584, 1152}}));

// Two square sprites, each given by its top left corner and the length of its side.
struct meet_case {
    const char* what;
    place mover;
    float mover_size;
    place other;
    float other_size;
    bool meet;
    friend void PrintTo(const meet_case& c, std::ostream* os) { *os << c.what; }
};

class sprites_meet : public testing::TestWithParam<meet_case> {};

TEST_P(sprites_meet, when_an_edge_of_the_mover_lies_within_the_other) {
    const auto& c = GetParam();
    fake::sprite mover(false);
    fake::sprite other(false);
    put(mover, c.mover);
    mover.w = mover.h = c.mover_size;
    put(other, c.other);
    other.w = other.h = c.other_size;
    // The order of the arguments matters, as the last two rows show. A mover from 1000 to 1960 has
    // neither edge within a sprite from 1200 to 1680, so they do not meet; with the two exchanged,
    // 1200 and 1680 both lie within 1000 to 1960 and they do.
    EXPECT_EQ(core::sprites_meet(mover, other), c.meet);
}

// Edges count as within: 1056 + 480 = 1536 meets a left edge at 1536, while 1055 + 480 = 1535
// falls one short. Both directions must agree, so sprites level in one and apart in the other do
// not meet.
INSTANTIATE_TEST_SUITE_P(
    sizes, sprites_meet,
    testing::Values(meet_case{"overlapping", {1000, 1000}, 480, {1200, 1100}, 480, true},
                    meet_case{"right edge on left edge", {1056, 512}, 480, {1536, 512}, 480, true},
                    meet_case{"corners touching", {1056, 1056}, 480, {1536, 1536}, 480, true},
                    meet_case{"one twip apart", {1055, 512}, 480, {1536, 512}, 480, false},
                    meet_case{"level but on another row", {1536, 1536}, 480, {1536, 2017}, 480, false},
                    meet_case{"the same place", {512, 512}, 480, {512, 512}, 480, true},
                    meet_case{"a large mover spanning a small sprite", {1000, 1000}, 960, {1200, 1200}, 480, false},
                    meet_case{"a small mover inside a large sprite", {1200, 1200}, 480, {1000, 1000}, 960, true}));

}  // namespace
