#pragma once
// The sprites' picture files, read from the program's directory: a stem by
// facing and a frame ending, e.g. "qel_fron_" + "01.gif".

#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view player_up = "qel_back_";
inline constexpr std::string_view player_down = "qel_fron_";
inline constexpr std::string_view player_left = "qel_left_";
inline constexpr std::string_view player_right = "qel_righ_";
inline constexpr std::string_view enemy_up = "enm_back_";
inline constexpr std::string_view enemy_down = "enm_fron_";
inline constexpr std::string_view enemy_left = "enm_left_";
inline constexpr std::string_view enemy_right = "enm_righ_";
inline constexpr std::string_view frame_one = "01.gif";
inline constexpr std::string_view frame_two = "02.gif";

inline std::string picture_path(std::string_view directory, std::string_view stem,
                                std::string_view frame) {
    std::string path(directory);
    path += '/';
    path += stem;
    path += frame;
    return path;
}

}  // namespace core
