// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enemies' wandering: each decision tick gives every enemy one chance in
// four to decide; a deciding enemy may draw a new heading (one time in ten
// between crossings, one in two at a crossing) and asks for a step, which the
// step tick performs.

#include <cstdint>

#include "core/context.h"

namespace core {

void timer6(context& c);  // decisions
void timer5(context& c);  // steps
void ai_movenow(context& c, std::int16_t i);

}  // namespace core
