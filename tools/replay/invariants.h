// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold after every handler of a game, whatever the input.

#include <optional>
#include <string>

#include "app/replay_session.h"

namespace replay {

struct violation {
    std::string field;
    std::string detail;
};

std::optional<violation> check_invariants(session& s);

}  // namespace replay
