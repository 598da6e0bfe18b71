// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bests_keeper.h"

#include <sys/stat.h>
#include <unistd.h>

#include "app/game.h"

namespace app {

// When the box of a win is asked for, offers the recording so far to the folder, then passes the
// question on whatever came of that. Other boxes go straight through.
bests_keeper::bests_keeper(platform::window& inner, bests_folder& folder, int fd)
    : window_between(inner), folder_(folder), fd_(fd) {}

bests_keeper::~bests_keeper() {
    if (fd_ >= 0) ::close(fd_);
}

int bests_keeper::ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) {
    struct stat st {};
    if (title == game::won_title && fd_ >= 0 && ::fstat(fd_, &st) == 0) {
        // The size is taken at this moment, so anything written to the file later stays out of the
        // copy.
        folder_.keep_if_best(fd_, st.st_size, utc_now());
    }
    return inner_.ask_yes_no(prompt, title, spoken_title);
}

}  // namespace app
