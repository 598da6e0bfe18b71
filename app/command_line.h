// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own options. They start with "--"; Qt's own (-platform NAME,
// -display DISPLAY and the rest that QApplication reads) are left for it.
// Any other word is refused: a typo must not start a game unrecorded.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct command_line {
    enum class mode { play_game, record, play_back, help, version };
    mode what = mode::play_game;
    std::string file;    // with record and play_back
    bool force = false;  // record over an existing file
};

inline constexpr const char* usage_line = "usage: zorblat [--record FILE [--force] | --play FILE | --help | --version]";

// What argv asks for, or the reason it makes no sense.
struct parsed_command_line {
    std::optional<command_line> options;
    std::string error;
};

parsed_command_line parse_command_line(const std::vector<std::string>& args);

// The text of --help.
std::string help_text();

}  // namespace app
