// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game is heard doing. A window between the game and the real one
// that wraps every handler it is given (the timers, the keys, the menu
// items): it notes the few fields of the state that tell an event before the
// handler runs, compares them after, and plays each event's cue from where
// it happened, relative to the player. The rules know nothing of it and
// nothing of it reaches a recording.
//
// Heard: a bullet set flying (the player's shot or an enemy's, from its
// muzzle), a hit point lost (from the bullet that hit), a capture (from the
// enemy), a step that did not move the player (towards it), an enemy coming
// into line with the player heading its way (the warning, from the enemy),
// a new game, and the game won or lost (as its box opens). Nothing while
// the game is paused.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/sound_settings.h"
#include "app/window_between.h"
#include "core/game_state.h"

namespace app {

class game;

class sound_watch final : public window_between {
public:
    sound_watch(platform::window& inner, sound_settings& sound);

    // From now on the game's handlers are heard; until then they only pass.
    void listen_to(const game& watched);

    platform::menu_item& add_menu_item(platform::menu_item* parent, const std::string& caption,
                                       const std::string& shortcut, std::function<void()> on_click) override;
    platform::timer& add_timer(int interval_ms, std::function<void()> on_timer) override;
    void on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) override;
    int ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) override;
    void announce(const std::string& words) override;

private:
    struct point {
        float x = 0;
        float y = 0;
    };
    // The fields compared, as they were before the handler.
    struct noted {
        std::int16_t hit_points = 0;
        std::int16_t captured = 0;
        std::int16_t move_request = 0;
        point player;
        std::array<std::int16_t, 4> bullet_active{};
        std::array<point, 4> bullet;
        std::array<std::int16_t, 3> alive{};
        std::array<point, 3> enemy;
    };

    static point centre_of(const core::bullet_state& b);
    void before();
    void after();
    void take(noted& into) const;
    // A cue from a place on the arena (twips), or from the player itself.
    void play(std::string_view cue, point at);
    void play_here(std::string_view cue);

    sound_settings& sound_;
    const game* game_ = nullptr;
    noted before_;
    // Which enemies had the player in their line when last looked at.
    std::array<bool, 3> in_line_{};
};

}  // namespace app
