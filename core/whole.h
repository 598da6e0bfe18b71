// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Int of the classic dialect: the largest whole number not above its
// argument, as the enemies' chance draws take it.

#include <cmath>

namespace core {

inline int whole(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace core
