// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound in the page, through Web Audio (page_library.js): every cue is
// fetched and decoded as the page starts, and each is played through a
// StereoPannerNode of its own, panned and pitched where it is heard
// (platform/common/sound_place). Browsers start a page's audio only after the
// player's first key or tap; cues before it are silence. A hidden page is
// silent.

#include <span>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform::web {

class page_sound final : public platform::sound {
public:
    // The cues NAME + suffix beside the page.
    page_sound(std::span<const std::string_view> names, std::string_view suffix);
    void play(std::string_view cue, float x, float y) override;
    void set_volume(float level) override;

private:
    std::vector<std::string_view> names_;
};

}  // namespace platform::web
