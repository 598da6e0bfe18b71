// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's keys in the page: read from the page's settings, the action
// a key's place stands for in play, and the Keys panel (keys_panel.js) that
// changes them, whose rules are keys_chooser's, as the desktop's window has.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/common/key_choice.h"
#include "platform/common/keys_chooser.h"
#include "platform/common/layout_names.h"
#include "platform/platform.h"

namespace platform::web {

class page_keys {
public:
    // What the store holds; a hostile value gives the defaults and one line on the console.
    void use(platform::settings& store);

    // In play: the action the key at that place stands for, if any. A key
    // pressed without a modifier also tells the place's name.
    std::optional<device_action> action_at(const key_place* place) const { return keys_.action_at(place); }
    void learn(const key_place& place, std::string_view key, std::string_view upper) {
        names_.learn(place, key, upper);
    }

    // Opens the panel over the game; closed is called once it is answered.
    void open(std::function<void()> closed);
    bool is_open() const { return chooser_.has_value(); }

    // From the panel.
    void wait_for_key(int action, int slot);
    void clear(int action);
    void preset(int preset);
    void restore();
    void close(bool accepted);
    // A key pressed while the panel is open: true when it was the panel's,
    // false for one the browser acts on (Tab, or Space on a button).
    bool key(const key_place* place, std::string_view key, std::string_view upper, bool auto_repeat,
             std::int16_t shift);
    void show();

private:
    void make_frame();

    key_choice keys_;
    layout_names names_;
    platform::settings* store_ = nullptr;
    std::optional<keys_chooser> chooser_;
    std::function<void()> closed_;
    bool framed_ = false;
};

}  // namespace platform::web
