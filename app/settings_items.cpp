// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings menu: how the game is played, not what happens in it. The
// items' state is the player's choice, kept for the next run; none of it is
// the flow state of app/game_flow.cpp.

#include <utility>

#include "app/game.h"
#include "app/menu_items.h"
#include "core/spoken_text.h"

namespace app {

void game::take_kept_choices() {
    // Offered, not ticked: a tick is the flow state of a game under way, and
    // the first game starts from the menu as ever, by the player's choice.
    if (const auto hit_points = kept_.hit_points()) {
        for (const menu_entry& e : menu_entries) {
            if (e.hit_points == *hit_points) hit_point_items[hit_point_index(e)]->set_offered(true);
        }
    }
    choose_speed(kept_.speed());
    if (const bool on = window_.set_high_contrast(kept_.high_contrast()); on) high_contrast->set_checked(true);
    pause_when_left->set_checked(kept_.pause_when_left());
    window_.click_when_left(pause_when_left->checked() ? pause : nullptr);
}

void game::choose_speed(pace p) {
    const std::pair<platform::menu_item*, pace> items[] = {
        {speed_normal, pace::normal}, {speed_slower, pace::slower}, {speed_slowest, pace::slowest}};
    for (const auto& [item, its_pace] : items) {
        if (item->checked() != (its_pace == p)) item->set_checked(its_pace == p);
    }
    window_.set_beats_per_second(beats_per_second(p));
}

void game::click_speed_normal() {
    choose_speed(pace::normal);
    kept_.keep_speed(pace::normal);
}

void game::click_speed_slower() {
    choose_speed(pace::slower);
    kept_.keep_speed(pace::slower);
}

void game::click_speed_slowest() {
    choose_speed(pace::slowest);
    kept_.keep_speed(pace::slowest);
}

void game::click_pause_when_left() {
    pause_when_left->set_checked(!pause_when_left->checked());
    window_.click_when_left(pause_when_left->checked() ? pause : nullptr);
    kept_.keep_pause_when_left(pause_when_left->checked());
}

namespace {

// The volumes the menu offers, percent; Medium is the sound's own at first.
constexpr int loud = 100;
constexpr int medium = sound_settings::default_volume;
constexpr int soft = 40;

}  // namespace

void game::hear_by(sound_settings* sound) {
    sound_ = sound;
    sound_on->set_checked(!sound_ || sound_->on());
    choose_volume(sound_ ? sound_->volume() : medium);
}

void game::choose_volume(int percent) {
    const std::pair<platform::menu_item*, int> items[] = {
        {volume_loud, loud}, {volume_medium, medium}, {volume_soft, soft}};
    // A volume kept by hand that the menu does not offer ticks none.
    for (const auto& [item, its_percent] : items) {
        if (item->checked() != (its_percent == percent)) item->set_checked(its_percent == percent);
    }
}

void game::click_sound() {
    sound_on->set_checked(!sound_on->checked());
    if (sound_) sound_->set_on(sound_on->checked());
}

void game::click_volume_loud() {
    choose_volume(loud);
    if (sound_) sound_->set_volume(loud);
}

void game::click_volume_medium() {
    choose_volume(medium);
    if (sound_) sound_->set_volume(medium);
}

void game::click_volume_soft() {
    choose_volume(soft);
    if (sound_) sound_->set_volume(soft);
}

void game::click_high_contrast() {
    const bool on = !high_contrast->checked();
    high_contrast->set_checked(window_.set_high_contrast(on));
    kept_.keep_high_contrast(on);
}

// Heard at once and nowhere else: no state of the game changes, and the
// item's shortcut keeps the key from the game and from a recording.
void game::click_where() { window_.announce(core::where_spoken(state, *Image1, enemy)); }

}  // namespace app
