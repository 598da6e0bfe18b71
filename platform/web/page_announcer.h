// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speaks for the game through the page's live region (role "status"), which
// a screen reader reads as it changes, the focus staying with the game.

#include <string>

namespace platform::web {

class page_announcer {
public:
    // What happens in play, heard when the event that made it is over: all
    // that one event said, at once, so that no part cuts off another. What
    // the game says of an event stands for the label changes that came with
    // it (a new game resets the hit points and the captures), as on the desktop.
    void say(const std::string& words) { add(game_words_, words); }
    void say_label(const std::string& words) { add(label_words_, words); }
    // The event is over: what it said goes to the page. Whether anything was said.
    bool flush();

private:
    static void add(std::string& to, const std::string& words);

    std::string game_words_;
    std::string label_words_;
};

}  // namespace platform::web
