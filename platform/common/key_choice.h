// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the player chose for the actions: each action has up to two
// places on the keyboard, and a place stands for one action at most. A key
// at a chosen place reaches the game as its action's key (key_for); a key at
// any other place reaches it as itself, as it always did.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/common/key_places.h"
#include "platform/platform.h"

namespace platform {

inline constexpr std::array<device_action, 8> every_action{
    device_action::left, device_action::up,    device_action::right, device_action::down,
    device_action::fire, device_action::pause, device_action::exit,  device_action::where};

// Its name in the settings ("keys/NAME") and in the page.
std::string_view action_name(device_action action);
// How the Keys window shows it.
std::string_view action_caption(device_action action);

enum class key_preset { arrows, wasd, hjkl };
inline constexpr std::array<key_preset, 3> every_preset{key_preset::arrows, key_preset::wasd, key_preset::hjkl};
std::string_view preset_caption(key_preset preset);

class key_choice {
public:
    static constexpr std::size_t slot_count = 2;

    // The arrows, Space and Escape: the keys as they always were.
    key_choice() : key_choice(key_preset::arrows) {}
    explicit key_choice(key_preset preset);
    // No action has a key.
    static key_choice cleared();

    // The action the key at this place stands for, if any.
    std::optional<device_action> action_at(const key_place* place) const;
    // The place in that slot of the action, or null.
    const key_place* key_of(device_action action, std::size_t slot) const;
    // Puts the place in the slot (null empties it). The action that had the
    // place loses it: that action is returned, so that the player is told.
    std::optional<device_action> choose(device_action action, std::size_t slot, const key_place* place);

    // The slot_count of an action as the settings keep them: codes separated by a
    // space, "none" for none.
    std::string stored(device_action action) const;
    // Reads what stored() wrote into the action's slot_count; false, leaving this
    // choice as it was, for anything else (an unknown code, a code twice, a
    // place that another action already has, more codes than slot_count).
    bool read(device_action action, std::string_view text);

    friend bool operator==(const key_choice&, const key_choice&) = default;

private:
    std::array<std::array<const key_place*, slot_count>, every_action.size()> keys_{};
};

}  // namespace platform
