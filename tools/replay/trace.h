// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One trace line: the whole visible and hidden state of the game after an event.

#include <string>
#include <string_view>

#include "app/replay_session.h"

namespace replay {

std::string trace_line(long n, std::string_view event, session& s);

}  // namespace replay
