// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/key_names.h"

#include <charconv>

#include "platform/platform.h"

namespace platform {

namespace {

struct named_key {
    std::string_view name;
    std::int16_t code;
};

constexpr named_key classic_keys[] = {
    {"Backspace", keys::backspace}, {"Tab", keys::tab},         {"Enter", keys::enter},
    {"Shift", keys::shift},         {"Control", keys::control}, {"Alt", keys::alt},
    {"AltGraph", keys::alt},        {"Escape", keys::escape},   {" ", keys::space},
    {"ArrowLeft", keys::left},      {"ArrowUp", keys::up},      {"ArrowRight", keys::right},
    {"ArrowDown", keys::down},
};

// The desktop toolkit numbers its special keys from Escape on; the desktop
// gives each special_base plus its place in that order.
constexpr named_key special_keys[] = {
    {"Insert", 6},    {"Delete", 7},   {"Pause", 8},       {"PrintScreen", 9},  {"Clear", 11},
    {"Home", 16},     {"End", 17},     {"PageUp", 22},     {"PageDown", 23},    {"Meta", 34},
    {"CapsLock", 36}, {"NumLock", 37}, {"ScrollLock", 38}, {"ContextMenu", 85},
};
// F1 is 0x30 in that order; F13 to F35 have no classic code.
constexpr int special_f1 = 0x30;
constexpr int last_f_key = 35;
constexpr int classic_f_keys = 12;
// Characters from here on share the last code: printable_base + this
// reaches special_base.
constexpr char32_t printable_end = keys::special_base - keys::printable_base;

// The first code point of UTF-8 text and how many the text has (at most 2 counted).
struct first_code_point {
    char32_t value = 0;
    int count = 0;
};

first_code_point decode(std::string_view text) {
    first_code_point first;
    std::size_t at = 0;
    while (at < text.size() && first.count < 2) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (first.count == 0) {
            char32_t value = length == 1   ? lead
                             : length == 2 ? lead & 0x1FU
                             : length == 3 ? lead & 0x0FU
                                           : lead & 0x07U;
            for (std::size_t k = 1; k < length && at + k < text.size(); ++k)
                value = (value << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3FU);
            first.value = value;
        }
        ++first.count;
        at += length;
    }
    return first;
}

std::int16_t code(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

std::int16_t key_by_name(std::string_view key, std::string_view upper) {
    for (const auto& k : classic_keys) {
        if (k.name == key) return k.code;
    }
    // "F" and digits only: from_chars alone would take a sign too.
    if (key.size() > 1 && key[0] == 'F' && key[1] >= '0' && key[1] <= '9') {
        int n = 0;
        const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
        if (error == std::errc{} && end == key.data() + key.size()) {
            if (n >= 1 && n <= classic_f_keys) return code(keys::f1 + n - 1);
            if (n <= last_f_key) return code(keys::special_base + special_f1 + n - 1);
        }
    }
    for (const auto& k : special_keys) {
        if (k.name == key) return code(keys::special_base + k.code);
    }
    if (decode(key).count == 1) {
        const char32_t c = decode(upper).value;
        if (c >= 'A' && c <= 'Z') return code(keys::letter_a + static_cast<int>(c - 'A'));
        if (c >= '0' && c <= '9') return code(keys::digit_0 + static_cast<int>(c - '0'));
        if (c < printable_end) return code(keys::printable_base + static_cast<int>(c));
    }
    return keys::last_code;
}

std::string_view name_of_key(std::int16_t code) {
    for (const auto& k : classic_keys) {
        if (k.code == code) return k.name;
    }
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view digits = "0123456789";
    if (code >= keys::letter_a && code < keys::letter_a + 26) return letters.substr(code - keys::letter_a, 1);
    if (code >= keys::digit_0 && code < keys::digit_0 + 10) return digits.substr(code - keys::digit_0, 1);
    return {};
}

}  // namespace platform
