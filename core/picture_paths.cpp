// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/picture_paths.h"

namespace core {

namespace {

constexpr std::array<std::string_view, 2> prefixes{"qel_", "enm_"};
constexpr std::array<std::string_view, 4> facings{"back_", "fron_", "left_", "righ_"};
constexpr std::array<std::string_view, 2> frames{"01.gif", "02.gif"};

std::size_t slot(std::size_t who_index, std::size_t facing, std::size_t frame) {
    return (who_index * 4 + facing) * 2 + frame;
}

}  // namespace

picture_paths::picture_paths(std::string_view directory) {
    for (std::size_t w = 0; w < 2; ++w) {
        for (std::size_t f = 0; f < 4; ++f) {
            for (std::size_t n = 0; n < 2; ++n) {
                std::string path(directory);
                path += '/';
                path += prefixes[w];
                path += facings[f];
                path += frames[n];
                paths_[slot(w, f, n)] = std::move(path);
            }
        }
    }
}

const std::string& picture_paths::of(who w, std::int16_t direction, int frame) const {
    return paths_[slot(w == who::player ? 0 : 1, static_cast<std::size_t>(direction - 1),
                       static_cast<std::size_t>(frame - 1))];
}

}  // namespace core
