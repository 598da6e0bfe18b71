// The timer ticks allocate nothing: the bullets' tick with four bullets, the
// enemies' decision and step ticks, the idle animations and the player's step.

#include <gtest/gtest.h>

#include "tests/quiet_game.h"

namespace {

TEST(allocations, a_bullet_tick_with_four_bullets_allocates_nothing) {
    quiet::game_on_fake g;
    const long long before = quiet::allocations;
    for (int t = 0; t < 200; ++t) {
        g.keep_four_bullets_flying();
        g.game.timer3();
    }
    EXPECT_EQ(quiet::allocations - before, 0);
    EXPECT_GT(g.window.drawn().white, 200 * 4 * 8 - 100) << "the bullets did fly";
}

TEST(allocations, enemy_ticks_idle_ticks_and_player_steps_allocate_nothing) {
    quiet::game_on_fake g;
    const long long before = quiet::allocations;
    for (int t = 0; t < 200; ++t) {
        g.game.timer6();
        g.game.timer5();
        g.game.timer4();
        g.game.state.cur_key = t % 2 ? 39 : 40;
        g.game.state.player_move_request = 1;
        g.game.timer2();
        g.game.timer1();
    }
    EXPECT_EQ(quiet::allocations - before, 0);
    EXPECT_GT(g.window.picture_loads(), 400) << "the pictures were shown";
}

}  // namespace
