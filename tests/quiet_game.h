#pragma once
// A game on the fake platform for counting what its ticks allocate: the
// fake's own records are off, and every random draw is 0, so that every enemy
// decides and turns on every tick: the most work a tick can hold.
//
// Include in one file of a program only: it replaces the program's global
// operator new and delete with ones that count.

#include <cstdlib>
#include <new>

#include "app/game.h"
#include "tests/fake/fake_platform.h"

namespace quiet {
inline long long allocations = 0;
}

#pragma GCC diagnostic push
// GCC takes the malloc and the free inside these replacements for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++quiet::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace quiet {

struct zero_random final : platform::random_source {
    float next() override { return 0.0F; }
};

struct game_on_fake {
    fake::window window;
    fake::program program;
    zero_random random;
    app::game game{window, program, random};

    game_on_fake() {
        window.drawn().recording = false;
        for (auto& s : window.sprites) s->recording = false;
        static_cast<fake::menu_item&>(*game.one).click();
    }

    // Four bullets flying down the roads between the columns, clear of the
    // player at 3584, 512; each relaunched when it stops.
    void keep_four_bullets_flying() {
        game.Image1->set_left(3584);
        for (int i = 0; i < 4; ++i) {
            auto& b = game.state.bullets[i];
            if (b.active == -1) continue;
            b = core::bullet_state{static_cast<std::int16_t>(1776 + 1024 * (i % 2)),
                                   static_cast<std::int16_t>(600 + 5 * i), 2, -1};
        }
    }
};

}  // namespace quiet
