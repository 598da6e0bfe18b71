// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the player's own keyboard layout gives the places, as a web
// page learns them (KeyboardEvent.key for a place's code, from the keys
// pressed or the browser's layout map): "Z" for KeyW under AZERTY. A place
// whose name is not known yet is called by what a US keyboard prints there.

#include <string>
#include <string_view>
#include <vector>

#include "platform/common/key_places.h"

namespace platform {

class layout_names {
public:
    layout_names();
    // What the layout types at the place without a modifier: key, and the
    // same upper-cased (as a letter is shown). Only one printable character
    // is a name: a named key ("Enter", "Dead") keeps the place's own.
    void learn(const key_place& place, std::string_view key, std::string_view upper);
    std::string_view name(const key_place& place) const;

private:
    std::vector<std::string> names_;  // by place, in key_places()' order; short enough never to allocate again
};

}  // namespace platform
