// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game keeps of the player's choices from one run to the next, in
// the settings store: the hit points last chosen ("game/hit_points", 1 to 3),
// the pace ("game/speed": "normal", "slower", "slowest") and whether leaving
// the window pauses the game ("game/pause_when_left": "on" or "off", on at
// first). A value missing or not one of these is the default; none is a
// rule of the game, and none reaches a trace or a recording.

#include <optional>

#include "platform/platform.h"

namespace app {

enum class pace { normal, slower, slowest };

// Heartbeats a second at each pace; a beat is 1/64 s of the game's time at all three.
constexpr int beats_per_second(pace p) {
    switch (p) {
        case pace::slower: return 48;
        case pace::slowest: return 32;
        case pace::normal: break;
    }
    return 64;
}

class kept_choices {
public:
    // No store: the defaults, and nothing is kept.
    explicit kept_choices(platform::settings* store) : store_(store) {}

    // None when no game was started yet, or what is kept is not a choice the menu has.
    std::optional<int> hit_points() const;
    pace speed() const;
    bool pause_when_left() const;
    // "look/high_contrast": "on" or "off"; none while the player has not
    // chosen, when the desktop's setting decides.
    std::optional<bool> high_contrast() const;

    // Each false when the store could not save it.
    bool keep_hit_points(int hit_points);
    bool keep_speed(pace p);
    bool keep_pause_when_left(bool on);
    bool keep_high_contrast(bool on);

private:
    platform::settings* store_;
};

}  // namespace app
