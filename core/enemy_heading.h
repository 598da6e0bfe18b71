// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An enemy's draw of a new heading, which both its wandering and its
// collision rule ask for.

#include <cstdint>

#include "core/context.h"

namespace core {

// One chance in n of a new heading; n = 0 always. A captured enemy draws nothing.
void ai_changedir(context& c, std::int16_t n, std::int16_t i);

}  // namespace core
