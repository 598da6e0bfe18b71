// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_announcer.h"

#include "platform/web/page_library.h"

namespace platform::web {

// Parts are joined as sentences: "A" then "B" gives "A. B".
void page_announcer::add(std::string& to, const std::string& words) {
    if (words.empty()) return;
    if (!to.empty()) to += ". ";
    to += words;
}

bool page_announcer::flush() {
    if (game_words_.empty() && label_words_.empty()) return false;
    const std::string& words = game_words_.empty() ? label_words_ : game_words_;
    // Sent before the clearing, as words refers to one of the two strings. Both are emptied, so
    // unsaid label words do not surface later.
    zorblat_announce(words.c_str());
    game_words_.clear();
    label_words_.clear();
    return true;
}

}  // namespace platform::web
