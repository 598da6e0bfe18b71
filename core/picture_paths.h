// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sprites' picture files, read from the program's directory: a stem by
// facing and a frame ending, e.g. "qel_fron_" + "01.gif". The sixteen paths
// are made once, so that showing a picture builds no string.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

enum class who { player, enemy };

class picture_paths {
public:
    explicit picture_paths(std::string_view directory);
    // direction 1 up (the back), 2 down (the front), 3 left, 4 right; frame 1 or 2.
    const std::string& of(who w, std::int16_t direction, int frame) const;

private:
    std::array<std::string, 16> paths_;
};

}  // namespace core
