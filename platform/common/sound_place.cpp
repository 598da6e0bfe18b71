// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/sound_place.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

heard_place place_heard(float x, float y) {
    heard_place heard;
    heard.pan = std::clamp(x / heard_reach, -1.0f, 1.0f);
    // Equal power: a cue crossing the middle keeps its loudness.
    const float angle = (heard.pan + 1) * std::numbers::pi_v<float> / 4;
    heard.left = std::cos(angle);
    heard.right = std::sin(angle);
    heard.rate = std::exp2(-std::clamp(y / heard_reach, -1.0f, 1.0f) / 3);
    return heard;
}

}  // namespace platform
