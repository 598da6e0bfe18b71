// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's procedures work on: the state, the controls they touch and
// the platform facilities, handed over by the game window that owns them.

#include <array>
#include <cstdint>

#include "core/game_state.h"
#include "core/picture_paths.h"
#include "platform/platform.h"

namespace core {

// The one step of the game flow the procedures call. The window implements it.
class game_flow {
public:
    // Asks to play again: Yes sets up a new game before returning, No ends the program.
    virtual void game_end(std::int16_t winner) = 0;

protected:
    ~game_flow() = default;
};

struct context {
    game_state& state;
    platform::sprite& Image1;
    std::array<platform::sprite*, 3> enemy;
    platform::label& Label1;
    std::array<platform::label*, 3> Label2;
    platform::label& Label3;
    platform::label& Label5;
    platform::surface& surface;
    platform::random_source& random;
    platform::program& program;
    const picture_paths& pictures;
    game_flow& flow;
};

}  // namespace core
