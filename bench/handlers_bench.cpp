// The game's handlers on the fake platform: time per call and heap
// allocations per call, counted by the operator new of this program.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/game.h"
#include "tests/fake/fake_platform.h"

namespace {
std::atomic<long long> allocations{0};
}

// A counting replacement of the global allocation functions; GCC takes the
// malloc inside and the free inside for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Every draw 0: every enemy decides on every tick and draws a new heading.
struct zero_random final : platform::random_source {
    float next() override { return 0.0F; }
};

// A game whose fake keeps counts only, so that its own recording allocates nothing.
struct bench_game {
    fake::window window;
    fake::program program;
    zero_random random;
    app::game game{window, program, random};
    bench_game() {
        window.drawn().recording = false;
        for (auto& s : window.sprites) s->recording = false;
        static_cast<fake::menu_item&>(*game.one).click();
    }
    // Four bullets flying across the arena, relaunched when they stop.
    void arm_bullets() {
        auto& b = game.state.bullets;
        for (int i = 0; i < 4; ++i) {
            if (b[i].active == -1) continue;
            b[i] = core::bullet_state{static_cast<std::int16_t>(1536 + 240), 1200, 2, -1};
            b[i].x = static_cast<std::int16_t>(i == 3 ? 2560 + 240 : 1536 + 240);
            b[i].y = static_cast<std::int16_t>(1100 + 5 * i);
            b[i].direction = 2;
        }
    }
};

void report_allocations(benchmark::State& state, long long before) {
    state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocations - before) /
                                                      static_cast<double>(state.iterations()));
}

void bullet_tick_with_four_bullets(benchmark::State& state) {
    bench_game g;
    // Enemy bullets fly down the roads between the columns, clear of the player.
    g.game.Image1->set_left(3584);
    g.game.Image1->set_top(512);
    const long long before = allocations;
    for (auto _ : state) {
        g.arm_bullets();
        g.game.timer3();
    }
    report_allocations(state, before);
}
BENCHMARK(bullet_tick_with_four_bullets);

void enemy_decision_and_step_ticks(benchmark::State& state) {
    bench_game g;
    // The most work these ticks can hold.
    const long long before = allocations;
    for (auto _ : state) {
        g.game.timer6();
        g.game.timer5();
    }
    report_allocations(state, before);
}
BENCHMARK(enemy_decision_and_step_ticks);

void player_step(benchmark::State& state) {
    bench_game g;
    g.game.state.cur_key = 40;
    const long long before = allocations;
    for (auto _ : state) {
        g.game.state.player_move_request = 1;
        g.game.state.cur_key = g.game.Image1->top() >= 3584 ? 38 : 40;
        g.game.timer2();
    }
    report_allocations(state, before);
}
BENCHMARK(player_step);

void new_game_set_up(benchmark::State& state) {
    bench_game g;
    const long long before = allocations;
    for (auto _ : state) g.game.set_up();
    report_allocations(state, before);
}
BENCHMARK(new_game_set_up);

}  // namespace

BENCHMARK_MAIN();
