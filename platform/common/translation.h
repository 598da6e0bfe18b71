// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language. The game's own texts are English and stay so
// everywhere the game and its recordings see them: a front end shows them
// in the player's language, looked up as a text is set up or changes (never
// in play's every beat), through the lookup it installs here. Without one,
// as headless, every text is its English self.
//
// A text is found by its context and its English words. The contexts are
// where it is shown, and the front ends look them up by the same names:
//   "menu"     a menu item's caption, '&' before its access key
//   "window"   a window's caption (Help, About, the game window's at a slower pace)
//   "label"    the words a label shows that are not numbers (Help's lines, About's title, "captured")
//   "box"      the end-of-game box's question and its buttons
//   "keys"     the Keys window (Settings > Keys…): its title, the actions, buttons and warnings
//   "spoken"   what a screen reader says; %1, %2 stand for numbers
//   "terminal" a line written to the terminal in play, once the catalogue is
//              loaded; "zorblat: " goes before it untranslated

#include <string>
#include <string_view>

// Marks a text for the catalogues and is the text itself: lupdate reads it as
// QT_TRANSLATE_NOOP (scripts/update_translations.sh), so a new text a player
// reads is marked where it is written, with a "//:" comment before it for
// the translator where it is short or odd.
#define ZORBLAT_TEXT(context, text) text

namespace platform {

// The translation of source in context, or source itself where there is none.
using text_lookup = std::string (*)(const char* context, const std::string& source);

// The lookup every later translated() asks; null: none.
void translate_with(text_lookup lookup);

std::string translated(const char* context, std::string_view source);

// The text with %1 and %2 replaced by first and second.
std::string filled(std::string_view text, std::string_view first, std::string_view second = {});

}  // namespace platform
