// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/translation.h"

namespace platform {

namespace {

// Shared by the whole program; while null, translated() returns its source unchanged.
text_lookup current = nullptr;

}  // namespace

void translate_with(text_lookup lookup) { current = lookup; }

std::string translated(const char* context, std::string_view source) {
    std::string text(source);
    return current ? current(context, text) : text;
}

// One pass over text: a "%2" inside first is copied as it stands, not filled in turn.
std::string filled(std::string_view text, std::string_view first, std::string_view second) {
    std::string out;
    out.reserve(text.size() + first.size() + second.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds check lets a '%' at the very end through as an ordinary character.
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace platform
