// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The busiest game a tick can hold, on the fake platform, for timing ticks
// and counting what they allocate: the fake's own records are off, and every
// random draw is 0, so that every enemy decides and turns on every tick.

#include "app/game.h"
#include "platform/fake/fake_platform.h"

namespace busy {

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
        static_cast<fake::menu_item&>(*game.item_named("one")).click();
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

}  // namespace busy
