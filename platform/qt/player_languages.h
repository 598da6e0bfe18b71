// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the player asks for, best first, as gettext reads them from
// the environment: LANGUAGE's list (a colon between names), then the locale
// that messages follow (LC_ALL, else LC_MESSAGES, else LANG). A messages
// locale of C or POSIX, or none, is English whatever LANGUAGE says, so that
// the game's texts are exactly its own there.

#include <functional>
#include <string>
#include <vector>

namespace platform::qt {

// Names as the environment gives them, without codeset or modifier:
// "de_DE.UTF-8@euro" -> "de_DE". An empty list: English.
std::vector<std::string> player_languages(const std::function<const char*(const char*)>& variable);

// The catalogue names to try for one language, best first: "de_AT" -> de_AT, de.
std::vector<std::string> catalogue_names(const std::string& language);

}  // namespace platform::qt
