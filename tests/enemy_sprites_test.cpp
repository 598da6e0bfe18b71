// SPDX-License-Identifier: GPL-3.0-or-later
// The enemies' pictures, idle animation and line of sight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enemy_sprites.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;

// One place for enemy 1, tried with all four headings; at most one of them may fire.
struct sight_case {
    const char* what;
    float left, top;    // the enemy's place; the player stands at 1536, 1536
    // The heading that faces the player: an enemy below must head up (1), one above down (2), one
    // to the right left (3), one to the left right (4).
    int fires_heading;  // 0: fires for none
    friend void PrintTo(const sight_case& c, std::ostream* os) { *os << c.what; }
};

class sight : public game_fixture, public testing::WithParamInterface<sight_case> {};

// Calls the sight check directly, with no game started and no step taken, so only place and
// heading decide.
TEST_P(sight, fires_only_when_the_heading_points_at_the_player_in_line) {
    const auto& c = GetParam();
    player().set_left(1536);
    player().set_top(1536);
    enemy(1).set_left(c.left);
    enemy(1).set_top(c.top);
    for (int heading = 1; heading <= 4; ++heading) {
        // An active bullet is not fired again, so without this reset a shot from one heading would
        // be read as a shot from the next.
        game.state.bullets[1].active = 0;
        game.state.enemies[1].direction = static_cast<std::int16_t>(heading);
        core::ai_usersight(game.procedures(), 1);
        EXPECT_EQ(game.state.bullets[1].active, heading == c.fires_heading ? -1 : 0) << "heading " << heading;
    }
    // The shot must use the slot with the enemy's own number.
    EXPECT_EQ(game.state.bullets[0].active, 0);
    EXPECT_EQ(game.state.bullets[3].active, 0);
}

// In line means an exactly equal coordinate: 1600 against 1536, a single step of 64, is already
// out of line. On the player's own spot both coordinates match, but no heading points at the
// player.
INSTANTIATE_TEST_SUITE_P(
    sides, sight,
    testing::Values(sight_case{"below in the column", 1536, 3584, 1}, sight_case{"above in the column", 1536, 512, 2},
                    sight_case{"right in the row", 3584, 1536, 3}, sight_case{"left in the row", 512, 1536, 4},
                    sight_case{"right next to the player", 2048, 1536, 3}, sight_case{"behind a block", 1536, 2560, 1},
                    sight_case{"one step off the column", 1600, 3584, 0},
                    sight_case{"one step off the row", 3584, 1600, 0},
                    sight_case{"on the player's own spot", 1536, 1536, 0}, sight_case{"diagonal", 2560, 2560, 0}));

using enemy_sprites = game_fixture;

// The enemy moves between the two calls while keeping the player in sight. A second shot would
// start from the new place, so an unchanged y shows the first bullet was left alone.
TEST_F(enemy_sprites, a_flying_bullet_is_not_fired_again) {
    player().set_left(3584);
    game.state.enemies[0].direction = 1;  // enemy 0 stands below the player's new spot
    core::ai_usersight(game.procedures(), 0);
    const auto first = game.state.bullets[0];
    enemy(0).set_top(3520);
    core::ai_usersight(game.procedures(), 0);
    EXPECT_EQ(game.state.bullets[0].y, first.y);
}

// The frame toggle belongs to the enemy, not to the heading: after 02 and 01, turning right
// continues with 02. Enemy 1 still begins at 02 although enemy 0 has already been through two
// frames.
TEST_F(enemy_sprites, each_enemy_alternates_its_own_frames_from_02) {
    std::vector<std::string> first, second;
    core::ai_selectgraph(game.procedures(), 0);
    first.push_back(enemy(0).picture);
    core::ai_selectgraph(game.procedures(), 0);
    first.push_back(enemy(0).picture);
    core::ai_selectgraph(game.procedures(), 1);
    second.push_back(enemy(1).picture);
    game.state.enemies[0].direction = 4;
    core::ai_selectgraph(game.procedures(), 0);
    first.push_back(enemy(0).picture);
    EXPECT_EQ(first, (std::vector<std::string>{"enm_fron_02.gif", "enm_fron_01.gif", "enm_righ_02.gif"}));
    EXPECT_EQ(second, (std::vector<std::string>{"enm_fron_02.gif"}));
    // No call named enemy 2, so it keeps the picture it was built with.
    EXPECT_EQ(enemy(2).picture, "builtin");
    EXPECT_EQ(game.state.player_frame_toggle, 0) << "the player's frames are its own";
    EXPECT_EQ(enemy(0).loads.back(), "/opt/zorblat/enm_righ_02.gif");
}

// A step shows its own picture, so the idle tick passes over an enemy whose moved flag is set. It
// clears the flag only when no step is pending.
TEST_F(enemy_sprites, idle_ticks_animate_standing_enemies_and_skip_one_that_stepped) {
    auto& stepped = game.state.enemies[1];
    stepped.moved = -1;
    auto& pending = game.state.enemies[2];
    pending.moved = -1;
    pending.move_request = 1;
    game.timer4();
    EXPECT_EQ(enemy(0).picture, "enm_fron_02.gif");
    EXPECT_EQ(enemy(1).picture, "builtin");
    EXPECT_EQ(stepped.moved, 0) << "cleared, to animate on the next tick";
    EXPECT_EQ(pending.moved, -1) << "a pending step keeps it";
    // Enemy 1 now shows 02, its first frame: the skipped tick did not advance its toggle.
    game.timer4();
    EXPECT_EQ(enemy(0).picture, "enm_fron_01.gif");
    EXPECT_EQ(enemy(1).picture, "enm_fron_02.gif");
    // With its request still standing, enemy 2 is passed over on each tick.
    EXPECT_EQ(enemy(2).picture, "builtin");
}

// Sight is checked after the move: the bullet starts at x 3520, the left edge the step arrived at,
// not 3584. Its y is half a sprite down, 512 + 240 = 752.
TEST_F(enemy_sprites, an_enemy_walking_at_the_player_fires_on_its_step) {
    click(game.item_named("one"));
    auto& e = game.state.enemies[2];  // 3584, 512: the player's row
    e.direction = 3;
    e.move_request = 1;
    game.timer5();
    EXPECT_EQ(game.state.bullets[2].active, -1);
    EXPECT_EQ(game.state.bullets[2].x, 3520);
    EXPECT_EQ(game.state.bullets[2].y, 752);
    EXPECT_EQ(game.state.bullets[2].direction, 3);
}

// The player is in the same row, to the left, so heading left would fire. What holds the shot back
// here is the heading down.
TEST_F(enemy_sprites, a_captured_enemy_is_animated_heading_down_and_never_fires) {
    enemy(0).set_left(4372);
    enemy(0).set_top(1034);
    game.state.enemies[0].alive = 0;
    player().set_left(3584);
    player().set_top(1034);  // level with the cell: still the enemy faces down, away from the row
    game.timer4();
    EXPECT_EQ(enemy(0).picture, "enm_fron_02.gif");
    EXPECT_EQ(game.state.bullets[0].active, 0);
}

}  // namespace
