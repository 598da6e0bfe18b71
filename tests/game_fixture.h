// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game window on the fake platform, as the program starts it.

#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/fake/fake_platform.h"

namespace testing_support {

// A sprite's Left and Top, in twips.
struct place {
    float left, top;
};

inline void put(platform::sprite& s, place p) {
    s.set_left(p.left);
    s.set_top(p.top);
}

struct game_fixture : testing::Test {
    fake::window window{fake::logs::kept};  // the tests read what was drawn, loaded and shown
    fake::program program;
    fake::scripted_random random;
    app::game game{window, program, random};

    fake::sprite& player() { return static_cast<fake::sprite&>(*game.Image1); }
    fake::sprite& enemy(int i) { return static_cast<fake::sprite&>(*game.enemy[i]); }
    fake::label& label(platform::label* l) { return static_cast<fake::label&>(*l); }
    // A menu click as the menu delivers it: a disabled item does nothing.
    void click(platform::menu_item* item) { static_cast<fake::menu_item&>(*item).click(); }
    std::array<int, 6> intervals() const {
        return {game.Timer1->interval(), game.Timer2->interval(), game.Timer3->interval(),
                game.Timer4->interval(), game.Timer5->interval(), game.Timer6->interval()};
    }
};

}  // namespace testing_support
