// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the player's language, read from the program's
// translations folder (zorblat_de.qm, ...) and asked by every text the
// window sets up (platform/common/translation.h).

#include <string>
#include <vector>

namespace platform::qt {

// Installs the first catalogue of the languages wanted (player_languages)
// that the folder has; English ("en") or none found: the game's own texts.
// Returns the catalogue's name ("de", "pt_BR"), or empty for English.
std::string use_catalogue(const std::string& folder, const std::vector<std::string>& wanted);

}  // namespace platform::qt
