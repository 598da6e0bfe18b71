// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's font choices as Qt fonts, at pixel sizes as at 96 dpi.

#include <QFont>

#include "platform/platform.h"

namespace platform::qt {

// Sizes: points x 96 / 72, rounded (9.75 pt -> 13 px). Where no family of the
// choice is installed, Qt's own match for a fixed-pitch or sans-serif face.
QFont font_for(const font_choice& design);

}  // namespace platform::qt
