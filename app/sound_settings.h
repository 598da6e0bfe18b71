// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound on or off and its volume, as the player chose them and the settings
// store keeps them ("sound/on": "on" or "off", on at first; "sound/volume":
// 0 to 100), and held silent while the game is paused. It tells the sound
// its loudness whenever that changes.

#include "platform/platform.h"

namespace app {

class sound_settings {
public:
    static constexpr int default_volume = 80;

    // Reads the store and tells the sound.
    sound_settings(platform::settings& store, platform::sound& sound);

    bool on() const { return on_; }
    int volume() const { return volume_; }
    // Each keeps the choice and tells the sound; false when the store could
    // not save it (it holds for this run all the same).
    bool set_on(bool on);
    bool set_volume(int percent);  // clamped to 0..100
    // Silent while held, whatever the choice (a paused game).
    void hold(bool held);

    platform::sound& sound() { return sound_; }

private:
    void tell();

    platform::settings& store_;
    platform::sound& sound_;
    bool on_ = true;
    int volume_ = default_volume;
    bool held_ = false;
    float told_ = -1;
};

}  // namespace app
