// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

namespace app {

parsed_command_line parse_command_line(const std::vector<std::string>& args) {
    command_line c;
    bool chosen = false;
    auto choose = [&](command_line::mode m) {
        if (chosen) return false;
        c.what = m;
        chosen = true;
        return true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 && arg != "-h") continue;  // the toolkit's
        if (arg == "--help" || arg == "-h") {
            if (!choose(command_line::mode::help)) return {std::nullopt, "--help goes alone"};
        } else if (arg == "--version") {
            if (!choose(command_line::mode::version)) return {std::nullopt, "--version goes alone"};
        } else if (arg == "--force") {
            c.force = true;
        } else if (arg == "--record" || arg == "--play") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return {std::nullopt, arg + " needs a FILE"};
            if (!choose(arg == "--record" ? command_line::mode::record : command_line::mode::play_back)) {
                return {std::nullopt, "give one of --record, --play, --help and --version"};
            }
            c.file = args[++i];
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    if (c.force && c.what != command_line::mode::record) return {std::nullopt, "--force goes with --record"};
    return {c, {}};
}

std::string help_text() {
    return std::string(usage_line) +
           "\n\n"
           "A small arcade game: walk the roads between nine blocks and capture the\n"
           "three enemies that roam them. Game > New > Hitpoint starts a game.\n\n"
           "  --record FILE   play as usual and write the game to FILE as it goes\n"
           "  --force         with --record: overwrite FILE if it exists\n"
           "  --play FILE     show a recorded game; Escape, Ctrl+X or the close button end it\n"
           "  --help          print this and exit\n"
           "  --version       print the version and exit\n\n"
           "Qt's own options (-platform NAME, -display DISPLAY) work as usual.\n"
           "See zorblat(6).\n";
}

}  // namespace app
