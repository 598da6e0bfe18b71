// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window `game` as the game sees it: its controls, its event handlers,
// set-up and the game flow. Built against platform/ only. Its handlers
// (key_down, the click_ and timer handlers) are where a key, a menu click or
// a timer takes effect; the platform's window (platform::qt::host_window, or
// the fake) only delivers them.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/context.h"
#include "core/game_state.h"
#include "core/picture_paths.h"
#include "platform/platform.h"

namespace app {

class game final : public core::game_flow {
public:
    // Builds every control and runs the Initialize event (set-up); the caller
    // shows the window afterwards.
    game(platform::window& window, platform::program& program, platform::random_source& random);
    game(const game&) = delete;
    game& operator=(const game&) = delete;

    // Event handlers.
    void key_down(std::int16_t key, std::int16_t shift);
    void click_one();
    void click_two();
    void click_three();
    void click_pause();
    void click_exit();
    void click_thisgame();
    void click_about();
    void timer1();
    void timer2();
    void timer3();
    void timer4();
    void timer5();
    void timer6();

    // Puts the arena and the state into those of a new game.
    void set_up();
    void user_gethitpoint();
    void resume_game(std::int16_t paused);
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
    platform::menu_item* one = nullptr;
    platform::menu_item* two = nullptr;
    platform::menu_item* three = nullptr;
    platform::menu_item* pause = nullptr;
    platform::menu_item* exit_ = nullptr;
    platform::menu_item* menu_help = nullptr;
    platform::menu_item* thisgame = nullptr;
    platform::menu_item* about = nullptr;
    platform::form* help_form = nullptr;
    platform::form* about_form = nullptr;

    core::context& procedures() { return *context_; }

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
    // A hit-point item's click; others are the two other items in the order they are unticked.
    void choose_hit_points(platform::menu_item& item, platform::menu_item& first_other,
                           platform::menu_item& second_other);

    platform::window& window_;
    platform::program& program_;
    platform::random_source& random_;
    core::picture_paths pictures_;
    std::unique_ptr<core::context> context_;
};

}  // namespace app
