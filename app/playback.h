// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a recorded game back in the window: the file's heartbeats drive
// the clock, its random values feed the random source, and its keys, clicks
// and answers reach the game in their places between the beats, exactly as
// the headless game takes them.

#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/script.h"
#include "platform/platform.h"

namespace app {

class game;

// The random source of a game played back: the file's values, in order.
class playback_random final : public platform::random_source {
public:
    // 0 once the file's values are spent, and ran_dry() tells it.
    float next() override;
    void add(const std::vector<float>& values) { queue_.insert(queue_.end(), values.begin(), values.end()); }
    bool ran_dry() const { return ran_dry_; }

private:
    std::deque<float> queue_;
    bool ran_dry_ = false;
};

struct recorded_game {
    std::vector<script::event> events;
    std::vector<long> lines;  // each event's line in the file
};

// The file read whole, or the replay tool's message for its first bad line
// ("error: line N: ..."). Lines longer than any the script has are refused
// before they are read whole.
struct read_result {
    std::optional<recorded_game> game;
    std::string error;
};
read_result read_recording(std::istream& in);

class playback {
public:
    struct window_hooks {
        std::function<void()> beat;             // one heartbeat of the clock
        std::function<void(int)> answer_boxes;  // answer_yes or answer_no from now on
    };
    playback(recorded_game recorded, game& g, playback_random& random, window_hooks hooks);

    // Runs the file's events up to and including its next heartbeat; false
    // once there is nothing more to run. Where the recorded game ended the
    // program, the play-back stops instead, leaving the window as it was.
    bool step();

private:
    recorded_game recorded_;
    game& game_;
    playback_random& random_;
    window_hooks hooks_;
    std::size_t next_ = 0;
    bool stopped_ = false;
};

}  // namespace app
