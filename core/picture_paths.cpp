// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/picture_paths.h"

namespace core {

namespace {

constexpr auto facing_count = static_cast<std::int16_t>(picture_facings.size());
constexpr auto frame_count = static_cast<int>(picture_frames.size());

// Flat index with the frame varying fastest, then the facing, then the stem. Enemy, direction 3,
// frame 2 gives (1 * 4 + 2) * 2 + 1 = 13, within 0 to 15. Direction and frame count from 1 and are
// not checked here; a zero would wrap in the unsigned arithmetic.
std::size_t slot(who w, std::int16_t direction, int frame) {
    const std::size_t stem = w == who::player ? 0 : 1;
    return (stem * picture_facings.size() + static_cast<std::size_t>(direction - 1)) * picture_frames.size() +
           static_cast<std::size_t>(frame - 1);
}

}  // namespace

// Enemy, direction 4, frame 2 gives "enm_righ_02.gif". As in slot, the arguments must already be
// in range.
std::string picture_name(who w, std::int16_t direction, int frame) {
    std::string name(picture_stems[w == who::player ? 0 : 1]);
    name += picture_facings[static_cast<std::size_t>(direction - 1)];
    name += picture_frames[static_cast<std::size_t>(frame - 1)];
    return name;
}

std::vector<std::string> picture_names() {
    std::vector<std::string> names;
    // The nesting matches slot, so the name at position k belongs to the path stored at index k.
    for (const who w : {who::player, who::enemy}) {
        for (std::int16_t direction = 1; direction <= facing_count; ++direction) {
            for (int frame = 1; frame <= frame_count; ++frame) names.push_back(picture_name(w, direction, frame));
        }
    }
    return names;
}

std::string first_picture() { return picture_name(who::player, 2, 1); }

// Fills every slot once, walking the same ranges as picture_names. The slash is added whatever the
// directory ends in, and the paths are copies, so the directory text need not outlive the call.
picture_paths::picture_paths(std::string_view directory) {
    for (const who w : {who::player, who::enemy}) {
        for (std::int16_t direction = 1; direction <= facing_count; ++direction) {
            for (int frame = 1; frame <= frame_count; ++frame) {
                std::string path(directory);
                path += '/';
                path += picture_name(w, direction, frame);
                paths_[slot(w, direction, frame)] = std::move(path);
            }
        }
    }
}

// The reference points into paths_, so it is good only as long as this object lives. The index is
// not checked; callers must pass direction 1 to 4 and frame 1 or 2.
const std::string& picture_paths::of(who w, std::int16_t direction, int frame) const {
    return paths_[slot(w, direction, frame)];
}

}  // namespace core
