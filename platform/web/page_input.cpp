// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_input.h"

#include "platform/web/page_library.h"

namespace platform::web {

void page_input::press(platform::device_action action) {
    const platform::key_press k = platform::key_for(action);
    zorblat_press_key(k.key, k.shift);
}

}  // namespace platform::web
