// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/key_settings.h"

namespace platform {

namespace {

// Loading and saving both build the name here, so what one writes the other finds.
std::string setting_name(device_action action) { return "keys/" + std::string(action_name(action)); }

}  // namespace

loaded_keys load_keys(const settings& store) {
    const key_choice defaults;
    // Starts with no keys, so that an action read early cannot clash with the default of one not
    // read yet.
    loaded_keys loaded{key_choice::cleared(), {}};
    for (const device_action action : every_action) {
        const std::string name = setting_name(action);
        const std::string value = store.get(name, defaults.stored(action));
        if (!loaded.keys.read(action, value)) {
            // The value itself is not repeated: it is outside bytes, of any length.
            loaded.problem = "zorblat: settings: " + name + " holds no keys the game knows; the default keys stand";
            // Drops the actions already read too: never a mix of stored and default keys.
            loaded.keys = defaults;
            break;
        }
    }
    return loaded;
}

bool save_keys(settings& store, const key_choice& keys) {
    bool saved = true;
    // set() stands before && so that one failure does not stop the later actions from being saved.
    for (const device_action action : every_action)
        saved = store.set(setting_name(action), keys.stored(action)) && saved;
    return saved;
}

}  // namespace platform
