// SPDX-License-Identifier: GPL-3.0-or-later
// The game's handlers on the fake platform: time per call and heap
// allocations per call, counted by the operator new of this program.

#include <benchmark/benchmark.h>

#include "bench/busy_game.h"
#include "platform/fake/counting_new.h"

namespace {

// Divides the allocations since before by the iterations run. Callers read before once their game
// is built, so building it is not counted.
void report_allocations(benchmark::State& state, long long before) {
    state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(counting::allocations() - before) /
                                                       static_cast<double>(state.iterations()));
}

void bullet_tick_with_four_bullets(benchmark::State& state) {
    busy::game_on_fake g;
    const long long before = counting::allocations();
    for (auto _ : state) {
        // Stopped bullets are relaunched ahead of every tick, so timer3 always finds four active
        // ones; the refill is part of the measured time.
        g.keep_four_bullets_flying();
        g.game.timer3();
    }
    report_allocations(state, before);
}
BENCHMARK(bullet_tick_with_four_bullets);

void enemy_decision_and_step_ticks(benchmark::State& state) {
    busy::game_on_fake g;
    const long long before = counting::allocations();
    for (auto _ : state) {
        // One iteration runs both handlers, so the figures are for the pair.
        g.game.timer6();
        g.game.timer5();
    }
    report_allocations(state, before);
}
BENCHMARK(enemy_decision_and_step_ticks);

void player_step(benchmark::State& state) {
    busy::game_on_fake g;
    const long long before = counting::allocations();
    for (auto _ : state) {
        // Raised again for each call, so no iteration relies on what timer2 leaves in the request.
        g.game.state.player_move_request = 1;
        // 3584 is the lowest road line: from there the key is up, so no step is asked to leave the
        // arena.
        g.game.state.cur_key =
            g.game.Image1->top() >= 3584 ? platform::keys::up : platform::keys::down;  // up and down the left road
        g.game.timer2();
    }
    report_allocations(state, before);
}
BENCHMARK(player_step);

// set_up resets the same game in place, so this leaves out creating the window and its controls.
void new_game_set_up(benchmark::State& state) {
    busy::game_on_fake g;
    const long long before = counting::allocations();
    for (auto _ : state) g.game.set_up();
    report_allocations(state, before);
}
BENCHMARK(new_game_set_up);

}  // namespace

BENCHMARK_MAIN();
