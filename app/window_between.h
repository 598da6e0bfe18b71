// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that stands between the game and the real one and passes every
// call on to it: the base of the windows that change only a few of those
// calls (a recording writes what passes; counted beats give the game a clock
// of their own), so that a call added to the seam is passed on in one place.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"

namespace app {

class window_between : public platform::window {
public:
    explicit window_between(platform::window& inner) : inner_(inner) {}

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
    platform::timer& add_timer(int interval_ms, std::function<void()> on_timer) override {
        return inner_.add_timer(interval_ms, std::move(on_timer));
    }
    platform::form& add_form(const platform::form_layout& design) override { return inner_.add_form(design); }
    void on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) override {
        inner_.on_key_down(std::move(handler));
    }
    int ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) override {
        return inner_.ask_yes_no(prompt, title, spoken_title);
    }
    void announce(const std::string& words) override { inner_.announce(words); }
    void set_beats_per_second(int beats) override { inner_.set_beats_per_second(beats); }
    void click_when_left(platform::menu_item* item) override { inner_.click_when_left(item); }
    void choose_keys() override { inner_.choose_keys(); }
    bool set_high_contrast(std::optional<bool> chosen) override { return inner_.set_high_contrast(chosen); }

protected:
    platform::window& inner_;
};

}  // namespace app
