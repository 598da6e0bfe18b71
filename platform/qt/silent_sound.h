// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound on the desktop, until the game has its cues and a library to play
// them: every cue is silence.

#include "platform/platform.h"

namespace platform::qt {

class silent_sound final : public platform::sound {
public:
    void play(std::string_view /*cue*/, float /*x*/, float /*y*/) override {}
};

}  // namespace platform::qt
