// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kept_choices.h"

#include <string>

namespace app {

namespace {

// Keeps the player's choices as words in the settings store. Each getter accepts only the
// spellings its setter writes and otherwise falls back, so a name or spelling changed on one side
// loses choices already kept.
constexpr const char* hit_points_name = "game/hit_points";
constexpr const char* speed_name = "game/speed";
constexpr const char* pause_when_left_name = "game/pause_when_left";
constexpr const char* high_contrast_name = "look/high_contrast";

// Indexed by the enum's value, so the order must follow pace: slowest is 2, the third word.
constexpr const char* pace_names[] = {"normal", "slower", "slowest"};

}  // namespace

std::optional<int> kept_choices::hit_points() const {
    if (!store_) return std::nullopt;
    const std::string kept = store_->get(hit_points_name, "");
    // Whole strings are compared, so "4" or "03" gives none; "2" gives '2' - '0' = 2.
    if (kept == "1" || kept == "2" || kept == "3") return kept[0] - '0';
    return std::nullopt;
}

pace kept_choices::speed() const {
    if (!store_) return pace::normal;
    const std::string kept = store_->get(speed_name, pace_names[0]);
    for (const pace p : {pace::normal, pace::slower, pace::slowest}) {
        if (kept == pace_names[static_cast<int>(p)]) return p;
    }
    return pace::normal;
}

// Any word but "off" counts as on.
bool kept_choices::pause_when_left() const { return !store_ || store_->get(pause_when_left_name, "on") != "off"; }

// With no store, && stops before the pointer is used and the result is false.
bool kept_choices::keep_hit_points(int hit_points) {
    return store_ && store_->set(hit_points_name, std::to_string(hit_points));
}

bool kept_choices::keep_speed(pace p) { return store_ && store_->set(speed_name, pace_names[static_cast<int>(p)]); }

bool kept_choices::keep_pause_when_left(bool on) {
    return store_ && store_->set(pause_when_left_name, on ? "on" : "off");
}

// Unlike pause_when_left(), an unknown word such as "yes" gives none, not on.
std::optional<bool> kept_choices::high_contrast() const {
    if (!store_) return std::nullopt;
    const std::string value = store_->get(high_contrast_name, "");
    if (value == "on") return true;
    if (value == "off") return false;
    return std::nullopt;
}

bool kept_choices::keep_high_contrast(bool on) { return store_ && store_->set(high_contrast_name, on ? "on" : "off"); }

}  // namespace app
