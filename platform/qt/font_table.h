// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's fonts with fallbacks that Debian has, at pixel sizes as at 96 dpi.

#include <QFont>

#include "platform/platform.h"

namespace platform::qt {

// "Lucida Console" and "Terminal" fall back to monospaced families, the others
// to sans-serif ones. Sizes: points x 96 / 72, rounded (9.75 pt -> 13 px).
QFont font_for(const font_choice& design);

}  // namespace platform::qt
