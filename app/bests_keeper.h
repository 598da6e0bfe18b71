// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a game won as a best where it is one. It stands between the
// recording and the real window: when the box of a win opens, the recording
// has just put the winning event on disk (answered No), so the file then
// holds the whole session up to the win, which is what proves it.

#include <sys/types.h>

#include "app/bests_folder.h"
#include "app/window_between.h"

namespace app {

class bests_keeper final : public window_between {
public:
    // Reads the recording through fd, which it closes.
    bests_keeper(platform::window& inner, bests_folder& folder, int fd);
    ~bests_keeper() override;
    bests_keeper(const bests_keeper&) = delete;
    bests_keeper& operator=(const bests_keeper&) = delete;

    int ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) override;

private:
    bests_folder& folder_;
    int fd_;
};

}  // namespace app
