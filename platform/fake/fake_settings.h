// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store headless: a map, and a switch that makes saving fail.

#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace fake {

class settings final : public platform::settings {
public:
    std::string get(std::string_view name, std::string_view fallback) const override {
        const auto found = values.find(name);
        return found == values.end() ? std::string(fallback) : found->second;
    }
    bool set(std::string_view name, std::string_view value) override {
        values.insert_or_assign(std::string(name), std::string(value));
        ++writes;
        return saves;
    }

    std::map<std::string, std::string, std::less<>> values;
    bool saves = true;  // false: every set reports that saving failed
    int writes = 0;
};

}  // namespace fake
