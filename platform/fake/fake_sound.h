// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound headless: every cue played, in order, with the loudness it had.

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
    // A cue played at volume 0 is silence, and not kept.
    void play(std::string_view cue, float x, float y) override {
        if (volume > 0) played.push_back({std::string(cue), x, y});
    }
    void set_volume(float level) override { volume = level; }

    std::vector<played_cue> played;
    float volume = 1;
};

}  // namespace fake
