// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's sound on its own, driven line by line from stdin so that a
// test can hear it: "volume LEVEL", "play CUE X Y". Each line is answered
// "ok" once it has been handed to the sound.

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "app/sound_cues.h"
#include "platform/qt/sdl_sound.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_probe CUE_FOLDER\n");
        return 2;
    }
    platform::qt::sdl_sound sound(argv[1], app::cues::all, app::cues::file_suffix);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "volume") {
            float level = 0;
            words >> level;
            sound.set_volume(level);
        } else if (what == "play") {
            std::string cue;
            float x = 0;
            float y = 0;
            words >> cue >> x >> y;
            sound.play(cue, x, y);
        }
        std::printf("ok %d\n", sound.heard() ? 1 : 0);
        std::fflush(stdout);
    }
    return 0;
}
