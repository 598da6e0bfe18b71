// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a recording proves: replayed headless from the program's start, as
// zorblat-replay replays it, whether its last game was won, at which hit
// points, in how many heartbeats from that game's start to its last capture
// and with how many hit points kept. Nothing of the file is trusted: a line
// that is no event, a file that runs dry of random values or one that goes
// on past the win into a new game proves no win.

#include <cstdint>
#include <string>

namespace app {

struct proved_game {
    bool won = false;
    int hit_points = 0;      // chosen for the won game
    std::int64_t beats = 0;  // from the game's start to the capture that won it
    int kept = 0;            // hit points left at the win
    std::string why;         // when not won: what the replay found
};

// Reads fd from where it stands to its end; the caller closes it.
proved_game prove_recording(int fd);
// The same for the regular file at path, never followed through a link.
proved_game prove_file(const std::string& path);

}  // namespace app
