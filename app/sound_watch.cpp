// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound_watch.h"

#include <utility>

#include "app/game.h"
#include "app/sound_cues.h"
#include "core/arena.h"
#include "core/line_of_sight.h"
#include "core/spoken_text.h"

namespace app {

namespace {

// How far towards a blocked step its bump is heard: enough to tell the side.
constexpr float bump_reach = 600;

}  // namespace

sound_watch::point sound_watch::centre_of(const core::bullet_state& b) {
    return {static_cast<float>(b.x), static_cast<float>(b.y)};
}

sound_watch::sound_watch(platform::window& inner, sound_settings& sound) : window_between(inner), sound_(sound) {}

void sound_watch::listen_to(const game& watched) {
    game_ = &watched;
    take(before_);
    for (int i = 0; i < 3; ++i) {
        const auto& e = *watched.enemy[i];
        in_line_[i] = watched.state.enemies[i].alive != 0 &&
                      core::in_line_of_fire(e.left(), e.top(), watched.state.enemies[i].direction,
                                            watched.Image1->left(), watched.Image1->top());
    }
}

platform::menu_item& sound_watch::add_menu_item(platform::menu_item* parent, const std::string& caption,
                                                const std::string& shortcut, std::function<void()> on_click) {
    if (!on_click) return inner_.add_menu_item(parent, caption, shortcut, std::move(on_click));
    return inner_.add_menu_item(parent, caption, shortcut, [this, handler = std::move(on_click)] {
        before();
        handler();
        after();
    });
}

platform::timer& sound_watch::add_timer(int interval_ms, std::function<void()> on_timer) {
    return inner_.add_timer(interval_ms, [this, handler = std::move(on_timer)] {
        before();
        handler();
        after();
    });
}

void sound_watch::on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) {
    inner_.on_key_down([this, handler = std::move(handler)](std::int16_t key, std::int16_t shift) {
        before();
        handler(key, shift);
        after();
    });
}

int sound_watch::ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) {
    // The end of a game: what led to it is heard first, then the end itself,
    // before the box waits for its answer.
    after();
    if (game_) play_here(game_->state.hit_points <= 0 ? cues::lost : cues::won);
    const int answer = inner_.ask_yes_no(prompt, title, spoken_title);
    before();
    return answer;
}

void sound_watch::announce(const std::string& words) {
    // Every new game is said with its hit points as it starts.
    if (game_ && words == core::new_game_spoken(game_->state.hit_points)) play_here(cues::new_game);
    inner_.announce(words);
}

// Only what after() reads is noted: a place only for a bullet in flight,
// an enemy still roaming, a player asked to step; three handlers a beat are
// wrapped.
void sound_watch::take(noted& n) const {
    const auto& s = game_->state;
    n.hit_points = s.hit_points;
    n.captured = s.captured_count;
    n.move_request = s.player_move_request;
    if (n.move_request != 0) n.player = {game_->Image1->left(), game_->Image1->top()};
    for (int i = 0; i < 4; ++i) {
        n.bullet_active[i] = s.bullets[i].active;
        if (n.bullet_active[i] != 0) n.bullet[i] = centre_of(s.bullets[i]);
    }
    for (int i = 0; i < 3; ++i) {
        n.alive[i] = s.enemies[i].alive;
        if (n.alive[i] != 0) n.enemy[i] = {game_->enemy[i]->left(), game_->enemy[i]->top()};
    }
}

void sound_watch::before() {
    if (game_) take(before_);
}

void sound_watch::after() {
    if (!game_) return;
    const auto& g = *game_;
    const auto& s = g.state;
    // Paused: the game's timers stand while a game was started.
    sound_.hold(g.pause->enabled() && g.Timer2->interval() == 0);

    const auto& was = before_;
    for (int i = 0; i < 4; ++i) {
        if (was.bullet_active[i] == 0 && s.bullets[i].active != 0) {
            play(i == 3 ? cues::player_shot : cues::enemy_shot, centre_of(s.bullets[i]));
        }
    }
    if (s.hit_points < was.hit_points) {
        // Struck by an enemy's bullet that stopped in this handler; fewer hit
        // points chosen for a new game are no hit.
        for (int i = 0; i < 3; ++i) {
            if (was.bullet_active[i] == 0 || s.bullets[i].active != 0) continue;
            play(cues::hit_point_lost, was.bullet[i]);
            break;
        }
    }
    if (s.captured_count > was.captured) {
        for (int i = 0; i < 3; ++i) {
            if (was.alive[i] != 0 && s.enemies[i].alive == 0) {
                const auto& e = *g.enemy[i];
                play(cues::capture, {was.enemy[i].x + e.width() / 2, was.enemy[i].y + e.height() / 2});
            }
        }
    }
    const auto& player = *g.Image1;
    const point now{player.left(), player.top()};
    if (was.move_request != 0 && s.player_move_request == 0 && now.x == was.player.x && now.y == was.player.y) {
        point bump{now.x + player.width() / 2, now.y + player.height() / 2};
        switch (s.player_facing) {
            case core::dir_up: bump.y -= bump_reach; break;
            case core::dir_down: bump.y += bump_reach; break;
            case core::dir_left: bump.x -= bump_reach; break;
            case core::dir_right: bump.x += bump_reach; break;
            default: break;
        }
        play(cues::blocked, bump);
    }
    for (int i = 0; i < 3; ++i) {
        const auto& e = *g.enemy[i];
        const bool in_line =
            s.enemies[i].alive != 0 && core::in_line_of_fire(e.left(), e.top(), s.enemies[i].direction, now.x, now.y);
        if (in_line && !in_line_[i]) play(cues::warning, {e.left() + e.width() / 2, e.top() + e.height() / 2});
        in_line_[i] = in_line;
    }
}

void sound_watch::play(std::string_view cue, point at) {
    // Places are the arena's; the sound hears them from the player's middle.
    const auto& player = *game_->Image1;
    sound_.sound().play(cue, at.x - (player.left() + player.width() / 2), at.y - (player.top() + player.height() / 2));
}

void sound_watch::play_here(std::string_view cue) { sound_.sound().play(cue, 0, 0); }

}  // namespace app
