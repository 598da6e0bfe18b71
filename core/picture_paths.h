// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sprites' pictures: every file name the game reads, from the program's
// directory, made of a stem by who and facing and a frame ending, e.g.
// "qel_" "fron_" "01.gif". This is the one list of the pictures; a test holds
// assets/ to it (the build and the install copy every GIF there).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class who { player, enemy };

// Every picture is this many pixels square: a sprite is 480 twips.
inline constexpr int picture_side = 32;

inline constexpr std::array<std::string_view, 2> picture_stems{"qel_", "enm_"};  // the player, the enemies
// By direction: 1 up (the back), 2 down (the front), 3 left, 4 right.
inline constexpr std::array<std::string_view, 4> picture_facings{"back_", "fron_", "left_", "righ_"};
inline constexpr std::array<std::string_view, 2> picture_frames{"01.gif", "02.gif"};
inline constexpr std::size_t picture_count = picture_stems.size() * picture_facings.size() * picture_frames.size();

// direction 1 to 4 as above; frame 1 or 2.
std::string picture_name(who w, std::int16_t direction, int frame);
// Every file name, in the order of the stems, facings and frames above.
std::vector<std::string> picture_names();
// The player facing the front: the window's icon, and the file that tells a
// folder of the game's pictures.
std::string first_picture();

class picture_paths {
public:
    explicit picture_paths(std::string_view directory);
    // The paths are made once, so that showing a picture builds no string.
    const std::string& of(who w, std::int16_t direction, int frame) const;

private:
    std::array<std::string, picture_count> paths_;
};

}  // namespace core
