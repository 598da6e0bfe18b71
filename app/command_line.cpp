// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <string_view>

#include "app/printable.h"

namespace app {

namespace {

// Qt's own options, which QApplication takes out of argv itself; each may be
// written with one dash or two. Those of the first list take the next word.
constexpr std::string_view qt_with_word[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "display",
    "geometry",
    "title",
    "name",
    "icon",
    "style",
    "stylesheet",
    "session",
    "qmljsdebugger",
    "fn",
    "font",
    "bg",
    "background",
    "fg",
    "foreground",
    "btn",
    "button",
    "visual",
    "ncols",
    "cmap",
    "im",
    "inputstyle",
};
// A name here counts only when written bare: qt_kind refuses a joined value, so "-sync=1" is an
// unknown option.
constexpr std::string_view qt_alone[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

enum class qt_option { none, alone, with_word };

// Tells the parser how many words a Qt option takes up. "-style" gives with_word, so the next word
// belongs to it; "-style=fusion" already carries its value and gives alone, though its name stands
// in the list of those with a word. A bare "-" is too short, and "--" leaves an empty name that
// matches nothing: both give none.
qt_option qt_kind(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return qt_option::none;
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    const std::size_t equals = arg.find('=');
    const bool joined = equals != std::string_view::npos;  // -style=fusion
    if (joined) arg = arg.substr(0, equals);
    for (const auto name : qt_with_word) {
        if (name == arg) return joined ? qt_option::alone : qt_option::with_word;
    }
    for (const auto name : qt_alone) {
        if (name == arg && !joined) return qt_option::alone;
    }
    return qt_option::none;
}

}  // namespace

// Stops at the first mistake and returns its reason with no options. The program's own names are
// compared before Qt's, and a word that is neither is refused.
parsed_command_line parse_command_line(const std::vector<std::string>& args) {
    command_line c;
    // Kept apart from c.what, whose default play_game can't show whether a mode was given.
    // Repeating a mode is refused too: a second --help gets "--help goes alone".
    bool chosen = false;
    auto choose = [&](command_line::mode m) {
        if (chosen) return false;
        c.what = m;
        chosen = true;
        return true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            if (!choose(command_line::mode::help)) return {std::nullopt, "--help goes alone"};
        } else if (arg == "--version") {
            if (!choose(command_line::mode::version)) return {std::nullopt, "--version goes alone"};
        } else if (arg == "--force") {
            c.force = true;
        } else if (arg == "--record" || arg == "--play") {
            // An empty FILE is refused here, so the look at its first character below has one to
            // read.
            if (i + 1 >= args.size() || args[i + 1].empty()) return {std::nullopt, arg + " needs a FILE"};
            // An option where the FILE should be is a mistake far more often
            // than a file's name: one that starts with '-' is written ./-...
            if (args[i + 1][0] == '-') {
                const std::string word = printable(args[i + 1]);
                return {std::nullopt, arg + " needs a FILE, not " + word + " (a file named so is ./" + word + ")"};
            }
            if (!choose(arg == "--record" ? command_line::mode::record : command_line::mode::play_back)) {
                return {std::nullopt, "give one of --record, --play, --help and --version"};
            }
            // Steps over the FILE, which the next round would otherwise refuse as an unexpected
            // word.
            c.file = args[++i];
        } else if (const qt_option kind = qt_kind(arg); kind != qt_option::none) {
            if (kind == qt_option::with_word) {
                // The value is not looked at, even if it starts with '-': in "-title --force" the
                // second word is the title and sets no force.
                if (i + 1 >= args.size()) return {std::nullopt, printable(arg) + " needs a value"};
                ++i;  // Qt's, as the word after it
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return {std::nullopt, "unknown option " + printable(arg)};
        } else {
            return {std::nullopt, "unexpected word " + printable(arg)};
        }
    }
    // Checked after the loop, so --force may stand before or after --record.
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
           "A FILE whose name starts with '-' is written ./-NAME.\n"
           "Qt's own options (-platform NAME, -display DISPLAY) work as usual.\n"
           "See zorblat(6).\n";
}

}  // namespace app
