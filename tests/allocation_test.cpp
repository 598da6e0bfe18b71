// The timer ticks allocate nothing: the bullets' tick with four bullets, the
// enemies' decision and step ticks, and the player's step. Counted by this
// program's own operator new.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "app/game.h"
#include "tests/fake/fake_platform.h"

namespace {
long long allocations = 0;
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct zero_random final : platform::random_source {
    float next() override { return 0.0F; }  // every enemy decides and turns on every tick
};

struct quiet_game : testing::Test {
    fake::window window;
    fake::program program;
    zero_random random;
    app::game game{window, program, random};
    void SetUp() override {
        window.drawn().recording = false;  // the fake's own records would allocate
        for (auto& s : window.sprites) s->recording = false;
        static_cast<fake::menu_item&>(*game.one).click();
    }
};

TEST_F(quiet_game, a_bullet_tick_with_four_bullets_allocates_nothing) {
    game.Image1->set_left(3584);
    for (int i = 0; i < 4; ++i) {
        game.state.bullets[i] = core::bullet_state{static_cast<std::int16_t>(1776 + 1024 * (i % 2)), 600, 2, -1};
    }
    const long long before = allocations;
    for (int t = 0; t < 200; ++t) game.timer3();
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(window.drawn().white, 4 * 8 * 10) << "the bullets did fly";
}

TEST_F(quiet_game, enemy_ticks_and_player_steps_allocate_nothing) {
    const long long before = allocations;
    for (int t = 0; t < 200; ++t) {
        game.timer6();
        game.timer5();
        game.timer4();
        game.state.cur_key = t % 2 ? 39 : 40;
        game.state.player_move_request = 1;
        game.timer2();
        game.timer1();
    }
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
