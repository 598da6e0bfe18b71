// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window between the game and the real one whose clock counts the real
// window's heartbeats instead of timing them: each is exactly 1/64 s of the
// game's time, and none passes while the real clock is held (the box open,
// the window minimised), as in the headless game. A game recorded, or played
// back, on counted beats runs headless to the very same state; on timed
// beats a late heartbeat would fire another set of timers than the file says.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/platform.h"

namespace app {

class counted_beats final : public platform::window {
public:
    explicit counted_beats(platform::window& inner) : inner_(inner) {}

    // Each real heartbeat runs on_heartbeat instead of a beat of the game's
    // clock; it calls beat() for the beats it wants.
    void drive(std::function<void()> on_heartbeat) { driver_ = std::move(on_heartbeat); }
    // One beat of the game's clock.
    void beat() {
        ++beats_;
        clock_.beat(beats_ * platform::clock::beat_period);
    }

    platform::timer& add_timer(int interval_ms, std::function<void()> on_timer) override;
    platform::surface& drawing() override { return inner_.drawing(); }
    platform::sprite& add_sprite(bool builtin_picture) override { return inner_.add_sprite(builtin_picture); }
    platform::label& add_label(const platform::label_layout& design) override { return inner_.add_label(design); }
    void add_block(float left, float top, float width, float height) override {
        inner_.add_block(left, top, width, height);
    }
    platform::menu_item& add_menu_item(platform::menu_item* parent, const std::string& caption,
                                       const std::string& shortcut, std::function<void()> on_click) override {
        return inner_.add_menu_item(parent, caption, shortcut, std::move(on_click));
    }
    platform::form& add_form(const platform::form_layout& design) override { return inner_.add_form(design); }
    void on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) override {
        inner_.on_key_down(std::move(handler));
    }
    int ask_yes_no(const std::string& prompt, const std::string& title) override {
        return inner_.ask_yes_no(prompt, title);
    }
    void announce(const std::string& words) override { inner_.announce(words); }

private:
    platform::window& inner_;
    platform::clock clock_;
    long long beats_ = 0;
    bool heartbeat_added_ = false;
    std::function<void()> driver_;
};

}  // namespace app
