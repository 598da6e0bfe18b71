// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window `game` as the game sees it: its controls, its event handlers,
// set-up and the game flow. Built against platform/ only. Its handlers
// (key_down, the click_ and timer handlers) are where a key, a menu click or
// a timer takes effect; the platform's window (platform::qt::host_window, or
// the fake) only delivers them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/kept_choices.h"
#include "app/sound_settings.h"
#include "core/context.h"
#include "core/game_state.h"
#include "core/picture_paths.h"
#include "platform/platform.h"

namespace app {

struct menu_entry;

class game final : public core::game_flow {
public:
    // Builds every control and runs the Initialize event (set-up); the caller
    // shows the window afterwards.
    // The player's choices are read from the store and kept there; with
    // none, the game plays on the defaults and keeps nothing.
    game(platform::window& window, platform::program& program, platform::random_source& random,
         platform::settings* store = nullptr);
    game(const game&) = delete;
    game& operator=(const game&) = delete;

    // Event handlers.
    void key_down(std::int16_t key, std::int16_t shift);
    // The Click of a hit-point item, by its place in game::hit_point_items.
    void click_hit_point(std::size_t index);
    void click_pause();
    void click_exit();
    void click_thisgame();
    void click_about();
    // The Settings menu.
    void click_speed_normal();
    void click_speed_slower();
    void click_speed_slowest();
    void click_pause_when_left();
    void click_sound();
    void click_volume_loud();
    void click_volume_medium();
    void click_volume_soft();
    void click_keys();
    void click_where();
    void click_high_contrast();
    void timer1();
    void timer2();
    void timer3();
    void timer4();
    void timer5();
    void timer6();

    // Puts the arena and the state into those of a new game.
    void set_up();
    void user_gethitpoint();
    // The rules' resume_game: run is -1 (core::flag_true) to run the four
    // game timers, anything else to stop them.
    void resume_game(std::int16_t run);
    void start_now();
    void game_end(std::int16_t winner) override;

    core::game_state state;

    // The keys with no modifier that end the program in play (key_down's
    // Escape), beside the Exit item and its shortcut: the ways out.
    static constexpr std::int16_t ending_keys[] = {platform::keys::escape};

    // The controls, named as in the window's layout.
    platform::sprite* Image1 = nullptr;
    std::array<platform::sprite*, 3> enemy{};
    platform::label* Label1 = nullptr;
    std::array<platform::label*, 3> Label2{};
    platform::label* Label3 = nullptr;
    platform::label* Label4 = nullptr;
    platform::label* Label5 = nullptr;
    platform::timer* Timer1 = nullptr;
    platform::timer* Timer2 = nullptr;
    platform::timer* Timer3 = nullptr;
    platform::timer* Timer4 = nullptr;
    platform::timer* Timer5 = nullptr;
    platform::timer* Timer6 = nullptr;
    platform::menu_item* game_ = nullptr;
    platform::menu_item* new_ = nullptr;
    platform::menu_item* hitpoint = nullptr;
    // The items that choose the hit points, in app/menu_items.cpp's order.
    std::vector<platform::menu_item*> hit_point_items;
    platform::menu_item* pause = nullptr;
    platform::menu_item* exit_ = nullptr;
    platform::menu_item* settings_menu = nullptr;
    platform::menu_item* keys = nullptr;
    platform::menu_item* speed_menu = nullptr;
    platform::menu_item* speed_normal = nullptr;
    platform::menu_item* speed_slower = nullptr;
    platform::menu_item* speed_slowest = nullptr;
    platform::menu_item* pause_when_left = nullptr;
    platform::menu_item* sound_on = nullptr;
    platform::menu_item* volume_menu = nullptr;
    platform::menu_item* volume_loud = nullptr;
    platform::menu_item* volume_medium = nullptr;
    platform::menu_item* volume_soft = nullptr;
    platform::menu_item* high_contrast = nullptr;
    platform::menu_item* where_am_i = nullptr;
    platform::menu_item* menu_help = nullptr;
    platform::menu_item* thisgame = nullptr;
    platform::menu_item* about = nullptr;
    platform::form* help_form = nullptr;
    platform::form* about_form = nullptr;

    core::context& procedures() { return *context_; }

    // The sound the Settings menu's Sound and Volume choose for; with none
    // (headless, the tools) they change only their ticks.
    void hear_by(sound_settings* sound);

    // The menu items a click can name, by their names in app/menu_items.cpp;
    // null for others.
    platform::menu_item* item_named(std::string_view name) const;
    // The script's name of an item, or empty.
    std::string_view name_of(const platform::menu_item* item) const;
    // A click of the item with that name, as the menu gives it: nothing while
    // the item is disabled.
    void click(std::string_view name);
    // The hit points of the ticked hit-point item; 3 while none is ticked.
    int ticked_hit_points() const;
    // The Timer event of timer n (1..6) once, if it runs.
    void fire_timer(int n);

private:
    void build_controls();
    void build_menus();
    // The choices kept from the last run, ticked and put in force.
    void take_kept_choices();
    void choose_speed(pace p);
    void choose_volume(int percent);
    // Where the game keeps the item of a row.
    platform::menu_item* item_of(const menu_entry& row) const;

    platform::window& window_;
    platform::program& program_;
    platform::random_source& random_;
    core::picture_paths pictures_;
    kept_choices kept_;
    sound_settings* sound_ = nullptr;
    std::unique_ptr<core::context> context_;
};

}  // namespace app
