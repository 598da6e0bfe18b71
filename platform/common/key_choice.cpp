// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/key_choice.h"

namespace platform {

namespace {

constexpr std::size_t index_of(device_action action) { return static_cast<std::size_t>(action); }

// The tables below are in every_action's order, indexed by the action itself.
constexpr bool in_order() {
    for (std::size_t i = 0; i < every_action.size(); ++i) {
        // A reordered list fails the build here, before an action could pick up another action's
        // keys or words from the tables.
        if (index_of(every_action[i]) != i) return false;
    }
    return true;
}
static_assert(in_order(), "every_action lists the actions a key can have first, in their own order");

struct preset_keys {
    std::string_view codes[every_action.size()][key_choice::slot_count];
};

// In every_action's order. Each keeps the arrows, Space and Escape beside its
// own keys, so that a player who knows only those can still play. Pause and
// Where am I? have their items' shortcuts (Ctrl+P, F2) in every preset.
constexpr preset_keys arrow_keys{{{"ArrowLeft", ""},
                                  {"ArrowUp", ""},
                                  {"ArrowRight", ""},
                                  {"ArrowDown", ""},
                                  {"Space", ""},
                                  {"", ""},
                                  {"Escape", ""},
                                  {"", ""}}};
// The constructor copies a preset without looking for repeats, so a code may stand only once in
// it: action_at would give a repeated one to the first action that lists it.
constexpr preset_keys wasd_keys{{{"KeyA", "ArrowLeft"},
                                 {"KeyW", "ArrowUp"},
                                 {"KeyD", "ArrowRight"},
                                 {"KeyS", "ArrowDown"},
                                 {"Space", ""},
                                 {"", ""},
                                 {"Escape", ""},
                                 {"", ""}}};
constexpr preset_keys hjkl_keys{{{"KeyH", "ArrowLeft"},
                                 {"KeyK", "ArrowUp"},
                                 {"KeyL", "ArrowRight"},
                                 {"KeyJ", "ArrowDown"},
                                 {"Space", ""},
                                 {"", ""},
                                 {"Escape", ""},
                                 {"", ""}}};

// The arrows case leaves the switch for the last return, which also serves a value outside the
// enumerators.
const preset_keys& keys_of(key_preset preset) {
    switch (preset) {
        case key_preset::wasd: return wasd_keys;
        case key_preset::hjkl: return hjkl_keys;
        case key_preset::arrows: break;
    }
    return arrow_keys;
}

}  // namespace

// The words follow the enum's order, as the index is the action's own value; a new action needs
// its entry here and in action_caption.
std::string_view action_name(device_action action) {
    constexpr std::string_view names[] = {"left", "up", "right", "down", "fire", "pause", "exit", "where"};
    return names[index_of(action)];
}

std::string_view action_caption(device_action action) {
    constexpr std::string_view captions[] = {"Left", "Up", "Right", "Down", "Fire", "Pause", "Exit", "Where am I?"};
    return captions[index_of(action)];
}

std::string_view preset_caption(key_preset preset) {
    switch (preset) {
        case key_preset::wasd: return "WASD";
        case key_preset::hjkl: return "hjkl";
        case key_preset::arrows: break;
    }
    return "Arrows";
}

key_choice::key_choice(key_preset preset) {
    const preset_keys& chosen = keys_of(preset);
    for (std::size_t a = 0; a < every_action.size(); ++a) {
        for (std::size_t s = 0; s < slot_count; ++s) keys_[a][s] = place_of_code(chosen.codes[a][s]);
    }
}

// The default constructor has already filled in the arrow preset, so the whole table is
// overwritten with nulls.
key_choice key_choice::cleared() {
    key_choice none;
    none.keys_ = {};
    return none;
}

std::optional<device_action> key_choice::action_at(const key_place* place) const {
    // Empty slots hold null too, so without this a null place would match the first empty slot and
    // name its action.
    if (!place) return std::nullopt;
    for (std::size_t a = 0; a < every_action.size(); ++a) {
        for (const key_place* p : keys_[a]) {
            if (p == place) return every_action[a];
        }
    }
    return std::nullopt;
}

const key_place* key_choice::key_of(device_action action, std::size_t slot) const {
    return slot < slot_count ? keys_[index_of(action)][slot] : nullptr;
}

// With the arrow preset, putting ArrowLeft's place in fire's slot 1 empties left's slot 0 and
// returns left. Moving a key between two slots of one action returns nothing, and neither does
// overwriting the key that stood in the slot.
std::optional<device_action> key_choice::choose(device_action action, std::size_t slot, const key_place* place) {
    if (slot >= slot_count) return std::nullopt;
    std::optional<device_action> loser;
    if (place) {
        for (std::size_t a = 0; a < every_action.size(); ++a) {
            // A reference to the stored pointer, so that setting it to null empties the slot in
            // the table itself.
            for (const key_place*& p : keys_[a]) {
                if (p != place) continue;
                p = nullptr;
                if (every_action[a] != action) loser = every_action[a];
            }
        }
    }
    // Written after the sweep, which would otherwise clear the new entry as well.
    keys_[index_of(action)][slot] = place;
    return loser;
}

// Empty slots are skipped, so a key held only in slot 1 comes back from read() in slot 0.
std::string key_choice::stored(device_action action) const {
    std::string text;
    for (const key_place* p : keys_[index_of(action)]) {
        if (!p) continue;
        if (!text.empty()) text += ' ';
        text += p->code;
    }
    return text.empty() ? "none" : text;
}

// Codes gather in found and reach the table only once the whole text has passed, which is how a
// refusal leaves the choice untouched.
bool key_choice::read(device_action action, std::string_view text) {
    std::array<const key_place*, slot_count> found{};
    std::size_t count = 0;
    if (text != "none") {
        while (!text.empty()) {
            const std::size_t end = text.find(' ');
            const std::string_view code = text.substr(0, end);
            // "KeyA ArrowLeft" gives KeyA and leaves "ArrowLeft"; with no space left, the rest is
            // the last code and the text becomes empty, ending the loop.
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            const key_place* place = place_of_code(code);
            // The count is tested before found is written, so a third code is refused rather than
            // stored past the end.
            if (!place || count == slot_count) return false;
            for (std::size_t k = 0; k < count; ++k) {
                if (found[k] == place) return false;
            }
            // The action's own present keys may be read again, but another's may not: on the arrow
            // preset, reading "ArrowUp" for left fails while up still holds it. Loading several
            // actions therefore depends on what the choice held before, and cleared() gives a
            // start without such clashes.
            const std::optional<device_action> owner = action_at(place);
            if (owner && *owner != action) return false;
            found[count++] = place;
        }
        // Empty text never enters the loop and is refused here; only "none" leaves an action
        // without keys.
        if (count == 0) return false;
    }
    keys_[index_of(action)] = found;
    return true;
}

}  // namespace platform
