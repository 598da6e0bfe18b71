// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replay script, as the headless game reads it (app/script.h).

#include "app/script.h"

namespace replay {
using script::event;
using script::event_kind;
using script::line_kind;
using script::parse_fraction;
using script::parse_line;
using script::parsed_line;
}  // namespace replay
