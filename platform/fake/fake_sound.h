// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound headless: every cue played, in order.

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace fake {

struct played_cue {
    std::string cue;
    float x;
    float y;
    friend bool operator==(const played_cue&, const played_cue&) = default;
};

class sound final : public platform::sound {
public:
    void play(std::string_view cue, float x, float y) override { played.push_back({std::string(cue), x, y}); }

    std::vector<played_cue> played;
};

}  // namespace fake
