// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording a game as it is played: the replay script of everything the game
// received. It stands between the game and the real window and random source,
// and writes, for every event the game was given, the random values drawn
// while it ran, how a box it opened was answered, and the event itself: a key
// press, a menu click or a heartbeat ("tick"). Keys and clicks that never
// reached the game (the menus' own keys, keys while the box is open) are not
// written, as the game never saw them. Each event goes to the file with one
// write() once the next one begins, or when the recording ends, so a program
// ended in any way leaves a file that replays up to its last whole line.
//
// The window must count heartbeats rather than read the clock (each beat
// exactly 1/64 s, none while the clock is held), as the headless game does.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace app {

class game;

class recording final : public platform::window, public platform::random_source {
public:
    // Takes fd, open for writing, and closes it; path names it in messages.
    recording(platform::window& inner, platform::random_source& source, int fd, std::string path);
    ~recording() override;
    recording(const recording&) = delete;
    recording& operator=(const recording&) = delete;

    // The game whose menu items the clicks are named after.
    void names_from(const game& g) { game_ = &g; }

    // The random source, as the game sees it.
    float next() override;

    platform::surface& drawing() override { return inner_.drawing(); }
    platform::sprite& add_sprite(bool builtin_picture) override { return inner_.add_sprite(builtin_picture); }
    platform::label& add_label(const platform::label_layout& design) override { return inner_.add_label(design); }
    void add_block(float left, float top, float width, float height) override {
        inner_.add_block(left, top, width, height);
    }
    platform::menu_item& add_menu_item(platform::menu_item* parent, const std::string& caption,
                                       const std::string& shortcut, std::function<void()> on_click) override;
    platform::timer& add_timer(int interval_ms, std::function<void()> on_timer) override;
    platform::form& add_form(const platform::form_layout& design) override { return inner_.add_form(design); }
    void on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) override;
    int ask_yes_no(const std::string& prompt, const std::string& title) override;

private:
    // A new event begins: the last one is written.
    void begin(std::string line);
    void finish();

    platform::window& inner_;
    platform::random_source& source_;
    int fd_;
    std::string path_;
    const game* game_ = nullptr;
    bool beat_timer_added_ = false;
    bool failed_ = false;
    std::string line_;          // the event under way, empty before the first
    std::vector<float> drawn_;  // since it began
    int answer_ = 0;            // of a box it opened, or 0
};

}  // namespace app
