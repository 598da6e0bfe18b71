// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game on the fake platform, driven event by event as a script gives them.

#include <cstdint>
#include <functional>
#include <string>

#include "app/game.h"
#include "app/script.h"
#include "platform/fake/fake_platform.h"

namespace replay {

using script::event;
using script::event_kind;

enum class outcome { ran, ended, random_exhausted };

class session {
public:
    session();
    // Runs one event; an end of the program or a dry random source stops it midway.
    outcome run(const event& e);

    fake::window window;
    fake::program program;
    fake::scripted_random random;
    app::game game;

    // The hit points the last set-up chose: what the ticked item says.
    int chosen_hit_points() const;
    platform::menu_item* item(const std::string& name);
};

}  // namespace replay
