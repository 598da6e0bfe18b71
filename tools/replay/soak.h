// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game playing on its own for simulated hours: a seeded generator gives
// both the game's random draws and the player's input, every box is answered
// Yes, and the invariants are checked after every handler.

#include <cstdint>
#include <ostream>

namespace replay {

struct soak_figures {
    long long ticks = 0;
    long long keys = 0;
    long long clicks = 0;
    long long draws = 0;
    long long boxes = 0;
    long long won = 0;
    long long lost = 0;
};

// Returns 0, or 1 after printing a violation with its seed, tick and field.
// script, when given, receives the script played, which the replay mode accepts.
int soak(std::uint64_t seed, double hours, std::ostream& report, std::ostream* script);

}  // namespace replay
