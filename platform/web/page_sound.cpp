// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_sound.h"

#include <algorithm>
#include <string>

#include "platform/common/sound_place.h"
#include "platform/web/page_library.h"

namespace platform::web {

// Only views are kept, so the names' characters must outlive this object.
page_sound::page_sound(std::span<const std::string_view> names, std::string_view suffix)
    : names_(names.begin(), names.end()) {
    // Listed in the order of names_, so an index there is the cue's number: the third name is cue
    // 2.
    std::string files;
    for (const auto name : names) {
        files += name;
        files += suffix;
        files += '\n';
    }
    zorblat_sound_load(files.c_str());
}

void page_sound::play(std::string_view cue, float x, float y) {
    const auto found = std::find(names_.begin(), names_.end(), cue);
    // A cue that was not among the names is ignored.
    if (found == names_.end()) return;
    const auto heard = place_heard(x, y);
    zorblat_sound_play(static_cast<int>(found - names_.begin()), heard.pan, heard.rate);
}

// A level of 1.5 becomes 1; -0.2 becomes 0, which also stops what plays.
void page_sound::set_volume(float level) { zorblat_sound_volume(std::clamp(level, 0.0f, 1.0f)); }

}  // namespace platform::web
