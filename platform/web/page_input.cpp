// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_input.h"

#include <string>

#include "platform/common/key_names.h"
#include "platform/web/page_library.h"

namespace platform::web {

void page_input::press(platform::device_action action, bool held) {
    const platform::key_press k = platform::key_for(action);
    const std::string name(platform::name_of_key(k.key));
    if (!name.empty()) zorblat_press_key(name.c_str(), k.shift, held ? 1 : 0);
}

}  // namespace platform::web
