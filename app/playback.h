// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a recorded game back in the window: the file's heartbeats drive
// the game's clock (on counted beats), its random values feed the random
// source, and its keys, clicks and answers reach the game in their places
// between the beats, exactly as the headless game takes them. The file is
// read as it plays, a buffer at a time, never held whole; it was read through
// once before, so that a file that is no script is refused before the window
// shows. The watcher only watches: the ways out (Escape, Ctrl+X, Exit and
// the close buttons) end the program, box or not.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/line_reader.h"
#include "app/script.h"
#include "platform/platform.h"

namespace app {

class counted_beats;
class game;

// At most this many events run in one heartbeat, ticks apart: a real
// recording has a few between two ticks, a file of clicks and no ticks
// plays over many heartbeats and leaves the window answering.
inline constexpr int most_events_per_beat = 256;
// How long an end-of-game box stands before the recording answers it, ms:
// long enough to be read, short enough not to keep the watcher waiting.
inline constexpr int played_box_shown_ms = 1500;

// The random source of a game played back: the file's values, in order.
class playback_random final : public platform::random_source {
public:
    // 0 once the file's values are spent, and ran_dry() tells it.
    float next() override;
    void add(const std::vector<float>& values);
    bool ran_dry() const { return ran_dry_; }

private:
    std::vector<float> queue_;  // from next_ on, the values still to be drawn
    std::size_t next_ = 0;
    bool ran_dry_ = false;
};

// The played file, checked through and open at its start: a regular file
// (never waited on: a named pipe is refused), every line of it the script's.
// Of any size: a game may be recorded for as long as it is played, and the
// check streams the file as the play-back does, in the same memory (an
// hour of play, some 10 MB, is checked in a tenth of a second or so); only a
// line is bounded, by longest_line, which every line the recording writes keeps to. Else fd is -1 and error the line
// saying why
// ("zorblat: FILE: line N: ...").
struct played_file {
    int fd = -1;
    std::string error;
};
played_file open_played(const std::string& path);

class playback {
public:
    struct window_hooks {
        std::function<void(int)> answer_boxes;  // answer_yes or answer_no from now on
        std::function<bool()> watcher_left;     // the program ended by a way out
        // Where the play-back's one line goes (its end, a line it could not
        // play): stderr when unset, the page's own line in a web page.
        std::function<void(const std::string&)> told;
    };
    // Takes fd, from open_played(), and closes it.
    playback(int fd, std::string path, game& g, counted_beats& beats, playback_random& random, window_hooks hooks);
    ~playback();
    playback(const playback&) = delete;
    playback& operator=(const playback&) = delete;

    // Runs the file's next events, up to and including its next heartbeat
    // and at most most_events_per_beat of them; false once there is nothing
    // more to run. Where the recorded game ended the program, the play-back
    // stops instead, leaving the window as it was. Either end is told in one
    // line, as is a line the file no longer holds as it was checked.
    bool step();
    // The program ended inside the event under way: by a way out the watcher
    // took, or where the recorded game ended it, which stops the play-back
    // and says so. step() calls it on program_ended; a front end with no C++
    // exception to catch (a web page) calls it before it unwinds.
    void program_ended();

private:
    void stop(const std::string& why);

    int fd_;
    std::string path_;
    script::line_reader reader_;
    // The line last read and its event, kept so that their storage serves every line.
    std::string line_;
    script::parsed_line parsed_;
    game& game_;
    counted_beats& beats_;
    playback_random& random_;
    window_hooks hooks_;
    bool stopped_ = false;
};

}  // namespace app
