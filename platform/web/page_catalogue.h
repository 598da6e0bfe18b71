// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page in the player's language: the catalogue of the first language the
// browser asks for (navigator.languages) that the page has, loaded before the
// game is set up and installed as platform::translated's lookup. The page has
// the desktop's catalogues, turned into JSON as it is built.

#include <string>
#include <string_view>
#include <vector>

namespace platform::web {

// The catalogue to load for languages as the browser names them, best first
// ("pt-BR", "zh-Hans-CN", "fr"), among the page's own (available, "de",
// "pt_BR"...): the first that matches a language, or its language without the
// region; a language of one catalogue alone takes it ("pt" -> pt_BR). Empty:
// English, which the page always has, asked for first or nothing matching.
std::string catalogue_for(const std::vector<std::string>& languages, const std::vector<std::string>& available);

// Chooses and loads the page's catalogue and installs its lookup: its name, or empty for English.
std::string use_page_catalogue();

// The catalogue's entries as the page's JavaScript flattens them: context,
// source and translation each ended by 0x1f, an entry by 0x1e.
void take_entries(std::string_view flat);

}  // namespace platform::web
