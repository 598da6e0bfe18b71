// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store in the page: the browser's localStorage (page_library.js).

#include "platform/platform.h"

namespace platform::web {

class page_settings final : public platform::settings {
public:
    std::string get(std::string_view name, std::string_view fallback) const override;
    bool set(std::string_view name, std::string_view value) override;
};

}  // namespace platform::web
