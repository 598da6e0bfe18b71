// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder the bests are kept in, $XDG_DATA_HOME/zorblat/bests (by default
// ~/.local/share/zorblat/bests): the index ("index", app/bests.h) and each
// best's recording, named by its level and kind. Every file is written beside
// its place and renamed into it, so that a program ended midway leaves the
// old file or the new one, never part of one. A game's recording under way
// is a file of the folder that has no name: nothing is left of it when the
// program ends, however it ends.

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "app/bests.h"

namespace app {

// The folder under data_home (an absolute path, else home's .local/share).
std::string bests_folder_path(const char* data_home, const char* home);

class bests_folder {
public:
    // Makes the folder where it is missing; nothing, with error saying why, where it cannot be.
    static std::optional<bests_folder> open(const std::string& path, std::string& error);

    const std::string& path() const { return path_; }
    std::string recording_path(const best& b) const;

    // The claims the index holds, in its order; none where it is missing or unreadable.
    std::vector<best> claims() const;
    // A new file of the folder with no name, open for reading and writing; -1 on failure.
    int unnamed_file() const;
    // The first size bytes of fd, a recording that ends at a win, kept as
    // the bests of its level it beats, won at the time given; the kinds it
    // became. What it proves is its replay's, not what the game counted.
    std::vector<best_kind> keep_if_best(int fd, off_t size, const std::string& won);
    // Removes every best and the index; whether all are gone.
    bool clear() const;

private:
    explicit bests_folder(std::string path) : path_(std::move(path)) {}
    bool write_index(const std::vector<best>& bests) const;

    std::string path_;
};

// The time now as a best's WON word.
std::string utc_now();

}  // namespace app
