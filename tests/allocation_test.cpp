// SPDX-License-Identifier: GPL-3.0-or-later
// The timer ticks allocate nothing: the bullets' tick with four bullets, the
// enemies' decision and step ticks, the idle animations and the player's
// step; and a beat of a played-back game, once under way.

#include <gtest/gtest.h>

#include <memory>

#include "app/counted_beats.h"
#include "app/playback.h"
#include "bench/busy_game.h"
#include "platform/fake/counting_new.h"

namespace {

TEST(allocations, a_bullet_tick_with_four_bullets_allocates_nothing) {
    busy::game_on_fake g;
    const long long before = counting::allocations();
    for (int t = 0; t < 200; ++t) {
        g.keep_four_bullets_flying();
        g.game.timer3();
    }
    EXPECT_EQ(counting::allocations() - before, 0);
    EXPECT_GT(g.window.drawn().white, 200 * 4 * 8 - 100) << "the bullets did fly";
}

TEST(allocations, enemy_ticks_idle_ticks_and_player_steps_allocate_nothing) {
    busy::game_on_fake g;
    const long long before = counting::allocations();
    for (int t = 0; t < 200; ++t) {
        g.game.timer6();
        g.game.timer5();
        g.game.timer4();
        g.game.state.cur_key = t % 2 ? 39 : 40;
        g.game.state.player_move_request = 1;
        g.game.timer2();
        g.game.timer1();
    }
    EXPECT_EQ(counting::allocations() - before, 0);
    EXPECT_GT(g.window.picture_loads(), 400) << "the pictures were shown";
}

// The play-back's own bookkeeping (the file's next line, its event, the
// random values queued) keeps its storage from beat to beat.
TEST(allocations, a_played_back_beat_allocates_nothing_once_under_way) {
    fake::window window;
    window.drawn().recording = false;
    fake::program program;
    app::counted_beats counted(window);
    app::playback_random random;
    app::game game(counted, program, random);
    for (auto& s : window.sprites) s->recording = false;
    const app::played_file file = app::open_played(ZORBLAT_BUSY_PLAY);
    ASSERT_GE(file.fd, 0) << file.error;
    app::playback player(file.fd, ZORBLAT_BUSY_PLAY, game, counted, random,
                         {[&window](int a) { window.answer = a; }, {}, {}});
    int beats = 0;
    for (; beats < 200; ++beats) ASSERT_TRUE(player.step());
    const long long before = counting::allocations();
    for (; beats < 1200; ++beats) ASSERT_TRUE(player.step());
    EXPECT_EQ(counting::allocations() - before, 0);
    EXPECT_GT(window.picture_loads(), 400) << "the game did play";
}

}  // namespace

TEST(allocations, are_counted_at_all) {
    const long long before = counting::allocations();
    auto kept = std::make_unique<int>(7);
    EXPECT_EQ(counting::allocations() - before, 1) << "the counting operator new is not linked in";
    EXPECT_EQ(*kept, 7);
}
