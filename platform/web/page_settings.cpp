// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_settings.h"

#include <string>

#include "platform/web/page_library.h"

namespace platform::web {

std::string page_settings::get(std::string_view name, std::string_view fallback) const {
    const std::string key(name);
    const int length = zorblat_setting_length(key.c_str());
    // A kept empty value has length 0 and is returned as empty, not as the fallback.
    if (length < 0) return std::string(fallback);
    // The copy writes a terminating zero: a value of 5 bytes needs room for 6, then is cut back to
    // 5.
    std::string value(static_cast<std::size_t>(length) + 1, '\0');
    zorblat_setting_copy(key.c_str(), value.data(), length + 1);
    value.resize(static_cast<std::size_t>(length));
    return value;
}

bool page_settings::set(std::string_view name, std::string_view value) {
    return zorblat_setting_set(std::string(name).c_str(), std::string(value).c_str()) != 0;
}

}  // namespace platform::web
