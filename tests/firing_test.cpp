// SPDX-License-Identifier: GPL-3.0-or-later
// Launching the player's and the enemies' bullets.

#include <gtest/gtest.h>

#include "core/firing.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;

// Checks where a bullet starts and when a launch is refused. bulletactivate fires bullet 3 from
// the player's sprite and player_facing, ai_bulletactivate fires an enemy's own bullet from its
// sprite and direction, and both must give the same point for the same sprite and heading. A
// bullet that is already active is left as it is, so a test must set active to 0 before it can
// fire again.
struct muzzle_case {
    int direction;
    float sprite_width;
    int x, y;
    friend void PrintTo(const muzzle_case& c, std::ostream* os) {
        *os << "direction " << c.direction << ", width " << c.sprite_width;
    }
};

class muzzle : public game_fixture, public testing::WithParamInterface<muzzle_case> {};

TEST_P(muzzle, is_the_middle_of_the_facing_edge_for_the_player_and_the_enemies) {
    const auto& c = GetParam();
    player().set_left(1536);
    player().set_top(1024);
    // The sprite stays square, so one number decides both the half and the far edge.
    player().w = player().h = c.sprite_width;
    game.state.player_facing = static_cast<std::int16_t>(c.direction);
    core::bulletactivate(game.procedures());
    const auto& b = game.state.bullets[3];
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.y, c.y);
    EXPECT_EQ(b.direction, c.direction);
    EXPECT_EQ(b.active, -1);

    enemy(2).set_left(1536);
    enemy(2).set_top(1024);
    enemy(2).w = enemy(2).h = c.sprite_width;
    game.state.enemies[2].direction = static_cast<std::int16_t>(c.direction);
    core::ai_bulletactivate(game.procedures(), 2);
    EXPECT_EQ(game.state.bullets[2].x, c.x);
    EXPECT_EQ(game.state.bullets[2].y, c.y);
    EXPECT_EQ(game.state.bullets[2].active, -1);
    EXPECT_EQ(game.state.bullets[0].active, 0) << "enemy i fires bullet i only";
}

// Half of 480 is 240: heading 1 starts at 1536 + 240 = 1776 on the top edge, heading 2 on the
// bottom edge at 1024 + 480 = 1504. With 483, y is 1024 + 241.5 = 1265.5, which goes up to the
// even 1266.
INSTANTIATE_TEST_SUITE_P(edges, muzzle,
                         testing::Values(muzzle_case{1, 480, 1776, 1024}, muzzle_case{2, 480, 1776, 1504},
                                         muzzle_case{3, 480, 1536, 1264}, muzzle_case{4, 480, 2016, 1264},
                                         // 1536 + 240.5 and 1024 + 240.5: halves go to the even neighbour
                                         muzzle_case{1, 481, 1776, 1024}, muzzle_case{3, 481, 1536, 1264},
                                         muzzle_case{4, 483, 2019, 1266}));

using firing = game_fixture;

TEST_F(firing, a_second_shot_while_the_bullet_flies_changes_nothing) {
    core::bulletactivate(game.procedures());  // facing down from 512, 512
    auto& b = game.state.bullets[3];
    EXPECT_EQ(b.x, 752);
    EXPECT_EQ(b.y, 992);
    // A fresh launch after these two changes would start at 2016, 752, the middle of the right
    // edge.
    game.state.player_facing = 4;
    player().set_left(1536);
    core::bulletactivate(game.procedures());
    EXPECT_EQ(b.x, 752);
    EXPECT_EQ(b.y, 992);
    EXPECT_EQ(b.direction, 2) << "turning the shooter does not turn its bullet";
}

TEST_F(firing, a_launch_draws_nothing_and_keeps_the_last_ring) {
    auto& b = game.state.bullets[3];
    // A marker left in the old ring, to show if a launch cleared it.
    b.dot_x[0] = 700;
    core::bulletactivate(game.procedures());
    EXPECT_TRUE(window.drawn().points.empty());
    EXPECT_EQ(b.dot_x[0], 700);
}

TEST_F(firing, space_fires_and_a_space_held_as_the_last_key_fires_on_every_idle_tick) {
    game.key_down(32, 0);
    EXPECT_EQ(game.state.bullets[3].active, -1);
    // Needed because a bullet in flight blocks a launch. Key 32 is still the last key, as no other
    // has come since.
    game.state.bullets[3].active = 0;  // as if it had stopped
    game.timer1();
    EXPECT_EQ(game.state.bullets[3].active, -1);
}

}  // namespace
