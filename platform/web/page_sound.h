// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound in the page, until the game has its cues: every cue is silence.

#include "platform/platform.h"

namespace platform::web {

class page_sound final : public platform::sound {
public:
    void play(std::string_view /*cue*/, float /*x*/, float /*y*/) override {}
};

}  // namespace platform::web
