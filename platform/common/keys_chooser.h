// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a Keys window does, whatever draws it: the keys as the player
// changes them, the slot that waits for a key, and what the player is told
// (a key that cannot be chosen, a key taken from another action). The
// window counts what it holds only once the player accepts it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/common/key_choice.h"
#include "platform/common/translation.h"

namespace platform {

// The Keys window's words.
namespace keys_words {
inline constexpr std::string_view title = "Keys";
inline constexpr std::string_view waiting = "Press a key…";
inline constexpr std::string_view no_key = "—";
inline constexpr std::string_view clear = "Clear";
inline constexpr std::string_view presets = "Presets:";
inline constexpr std::string_view restore = "&Restore defaults";  // '&' before its access key
inline constexpr std::string_view ok = "OK";
inline constexpr std::string_view cancel = "Cancel";
//: Under the keys when the key pressed is one the game cannot take.
inline constexpr std::string_view cannot_choose = ZORBLAT_TEXT("keys", "That key cannot be chosen; press another.");
}  // namespace keys_words

struct key_slot {
    device_action action;
    std::size_t index;
    friend bool operator==(key_slot, key_slot) = default;
};

class keys_chooser {
public:
    explicit keys_chooser(const key_choice& keys) : chosen_(keys) {}

    const key_choice& chosen() const { return chosen_; }
    const std::optional<key_slot>& waiting() const { return waiting_; }
    const std::string& warning() const { return warning_; }

    // The slot's button asks for a key; any other that asked stops.
    void wait_for_key(key_slot slot);
    void stop_waiting() { waiting_.reset(); }
    // The key pressed while a slot waits: its place (null for one that cannot
    // be chosen, and the slot waits on) and the name the player knows it by.
    void take(const key_place* place, std::string_view name);
    // Every key of the action gone.
    void clear(device_action action);
    // A preset, or the defaults: every key at once.
    void choose(const key_choice& keys);

private:
    key_choice chosen_;
    std::optional<key_slot> waiting_;
    std::string warning_;
};

}  // namespace platform
