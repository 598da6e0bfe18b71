// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as a browser names them, to the virtual-key codes the game reads.
// That each names the desktop's code for the same key is checked against
// the desktop's own table in tests/qt/key_table_test.cpp.

#include <gtest/gtest.h>

#include "platform/common/key_names.h"
#include "platform/platform.h"

namespace {

namespace keys = platform::keys;

TEST(key_names, each_name_gets_its_code) {
    const struct {
        const char* key;
        const char* upper;
        int code;
    } cases[] = {
        {"ArrowLeft", "ARROWLEFT", keys::left},
        {"ArrowUp", "ARROWUP", keys::up},
        {"ArrowRight", "ARROWRIGHT", keys::right},
        {"ArrowDown", "ARROWDOWN", keys::down},
        {" ", " ", keys::space},
        {"a", "A", keys::letter_a},
        {"Z", "Z", keys::letter_a + 25},
        {"0", "0", keys::digit_0},
        {"F1", "F1", keys::f1},
        {"F12", "F12", keys::f1 + 11},
        {"F13", "F13", keys::special_base + 0x3C},
        {"F36", "F36", keys::last_code},  // beyond the desktop's function keys
        {"F", "F", keys::letter_a + 5},   // the letter, not a function key
        {"F-1", "F-1", keys::last_code},
        {"Insert", "INSERT", keys::special_base + 6},
        {"ContextMenu", "CONTEXTMENU", keys::special_base + 85},
        {"%", "%", keys::printable_base + '%'},                           // never the left arrow, as '%' is 37
        {"\xc3\xa4", "\xc3\x84", keys::printable_base + 0xC4},            // ä, by its upper case
        {"\xc3\x9f", "SS", keys::letter_a + ('S' - 'A')},                 // ß upper-cases to two letters
        {"\xe2\x82\xac", "\xe2\x82\xac", keys::printable_base + 0x20AC},  // €
        {"\xe3\x81\x82", "\xe3\x81\x82", keys::last_code},                // あ, past the printable codes
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", keys::last_code},        // one code point of four bytes
        {"Dead", "DEAD", keys::last_code},
        {"Unidentified", "UNIDENTIFIED", keys::last_code},
        {"", "", keys::last_code},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::key_by_name(c.key, c.upper), c.code) << c.key;
}

}  // namespace
