// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's keys in the settings store, one name an action ("keys/up" =
// "KeyW ArrowUp"), the same in every front end.

#include <string>

#include "platform/common/key_choice.h"
#include "platform/platform.h"

namespace platform {

struct loaded_keys {
    key_choice keys;
    std::string problem;  // empty, or one line saying why the defaults stand
};

// What the store holds; an action it has nothing for keeps its default. A
// value that cannot be read, or keys that clash, give the defaults for every
// action and say so once.
loaded_keys load_keys(const settings& store);
// False when a value could not be saved (the keys still hold for this run).
bool save_keys(settings& store, const key_choice& keys);

}  // namespace platform
