// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/layout_names.h"

namespace platform {

namespace {

// The bytes of the UTF-8 sequence that text starts with.
std::size_t first_length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Room for a character that upper-cases to a few ("ß" is "SS").
constexpr std::size_t longest_name = 12;

}  // namespace

layout_names::layout_names() : names_(key_places().size()) {
    for (std::string& name : names_) name.reserve(longest_name);
}

void layout_names::learn(const key_place& place, std::string_view key, std::string_view upper) {
    // The keypad prints as the main keys do: its places keep their own names.
    if (key.empty() || first_length(key) != key.size() || place.code.starts_with("Numpad")) return;
    if (static_cast<unsigned char>(key.front()) <= ' ' || key == "\x7f") return;
    if (upper.empty() || upper.size() > longest_name) upper = key;
    const auto at = static_cast<std::size_t>(&place - key_places().data());
    if (at < names_.size() && names_[at] != upper) names_[at].assign(upper);
}

std::string_view layout_names::name(const key_place& place) const {
    const auto at = static_cast<std::size_t>(&place - key_places().data());
    if (at < names_.size() && !names_[at].empty()) return names_[at];
    return place.us_name;
}

}  // namespace platform
