// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound_settings.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace app {

namespace {

// Turns the player's sound choice and the pause into one loudness from 0 to 1. Each change sets
// its field first, then tell() works the level out afresh from all three fields. The store is read
// only on construction.
constexpr const char* on_name = "sound/on";
constexpr const char* volume_name = "sound/volume";

// A volume the store holds, or the default when it holds none or nonsense.
int read_volume(const std::string& text) {
    int value = sound_settings::default_volume;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "80x" gives the default, while "250" parses and is clamped
    // to 100.
    if (error != std::errc() || end != text.data() + text.size()) return sound_settings::default_volume;
    return std::clamp(value, 0, 100);
}

}  // namespace

sound_settings::sound_settings(platform::settings& store, platform::sound& sound)
    : store_(store),
      sound_(sound),
      on_(store.get(on_name, "on") != "off"),
      volume_(read_volume(store.get(volume_name, std::to_string(default_volume)))) {
    tell();
}

bool sound_settings::set_on(bool on) {
    on_ = on;
    tell();
    return store_.set(on_name, on ? "on" : "off");
}

bool sound_settings::set_volume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    tell();
    return store_.set(volume_name, std::to_string(volume_));
}

void sound_settings::hold(bool held) {
    if (held == held_) return;
    held_ = held;
    tell();
}

void sound_settings::tell() {
    const float level = held_ || !on_ ? 0.0f : static_cast<float>(volume_) / 100.0f;
    // told_ starts at -1, which no level equals, so the constructor's call gets through even when
    // the level is 0.
    if (level == told_) return;
    told_ = level;
    sound_.set_volume(level);
}

}  // namespace app
