// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printable.h"

namespace app {

namespace {

// The length of the UTF-8 sequence at text[at] and its code point, or 0 for
// a byte that starts none (overlong forms and surrogates included).
std::size_t sequence_at(std::string_view text, std::size_t at, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool shows(char32_t code) {
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return false;  // C0, DEL, C1
    // Marks that show nothing and reorder or hide what follows them.
    if ((code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
        (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF) {
        return false;
    }
    return true;
}

}  // namespace

std::string printable(std::string_view text) {
    constexpr char hex[] = "0123456789abcdef";
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t code = 0;
        std::size_t length = sequence_at(text, at, code);
        const bool keep = length != 0 && shows(code);
        if (length == 0) length = 1;
        if (keep) {
            out.append(text.substr(at, length));
        } else {
            for (std::size_t i = 0; i < length; ++i) {
                const auto byte = static_cast<unsigned char>(text[at + i]);
                out += "\\x";
                out += hex[byte >> 4];
                out += hex[byte & 0xF];
            }
        }
        at += length;
    }
    return out;
}

}  // namespace app
