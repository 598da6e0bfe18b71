// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/player_languages.h"

#include <string_view>

namespace platform::qt {

namespace {

std::string bare(std::string_view name) {
    if (const auto end = name.find_first_of(".@"); end != std::string_view::npos) name = name.substr(0, end);
    return std::string(name);
}

// An empty name counts as English, so an unset locale and an empty entry in LANGUAGE are treated
// alike. The names are compared after bare() has cut them: "C.UTF-8" arrives as "C" and matches,
// while "en_US" does not.
bool english_locale(const std::string& name) { return name.empty() || name == "C" || name == "POSIX"; }

}  // namespace

std::vector<std::string> player_languages(const std::function<const char*(const char*)>& variable) {
    // An unset variable (null) reads as empty, so both fall through to the next one.
    const auto value = [&variable](const char* name) {
        const char* v = variable(name);
        return std::string(v ? v : "");
    };
    std::string messages = value("LC_ALL");
    if (messages.empty()) messages = value("LC_MESSAGES");
    if (messages.empty()) messages = value("LANG");
    const std::string locale = bare(messages);
    std::vector<std::string> wanted;
    if (english_locale(locale)) return wanted;
    const std::string list = value("LANGUAGE");
    // For "de:fr" the entries start at 0 and 3; the last sets end to 5 and start to 6, past the
    // size, which ends the loop.
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (std::string name = bare(std::string_view(list).substr(start, end - start)); !english_locale(name)) {
            wanted.push_back(std::move(name));
        }
        start = end + 1;
    }
    // The locale is added even when LANGUAGE already named it, so a name can appear twice.
    wanted.push_back(locale);
    return wanted;
}

std::vector<std::string> catalogue_names(const std::string& language) {
    std::vector<std::string> names{language};
    if (const auto region = language.find('_'); region != std::string::npos)
        names.push_back(language.substr(0, region));
    return names;
}

}  // namespace platform::qt
