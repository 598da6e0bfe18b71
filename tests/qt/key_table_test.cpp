// SPDX-License-Identifier: GPL-3.0-or-later
// Qt keys to the virtual-key codes the game expects, and the same codes for the keys a browser names.

#include <gtest/gtest.h>

#include <set>

#include <Qt>

#include "platform/common/key_names.h"
#include "platform/qt/key_table.h"

namespace {

using platform::qt::virtual_key;

// One row of the table: a Qt key and the code virtual_key must give for it. Two rows may share a
// code, as Return and Enter both do with 13.
struct key_case {
    int qt_key;
    int code;
    // GoogleTest finds this by argument-dependent lookup and names a failing case by it; without
    // it the raw bytes of the struct would be printed.
    friend void PrintTo(const key_case& c, std::ostream* os) { *os << "code " << c.code; }
};

// The suite runs under the name keys/key_table, apart from the plain key_table tests below, which
// do not derive from this class and so have no GetParam.
class key_table : public testing::TestWithParam<key_case> {};

TEST_P(key_table, maps_to_the_classic_code) { EXPECT_EQ(virtual_key(GetParam().qt_key), GetParam().code); }

// Letters, digits and function keys are tried at the ends of their runs: A to Z is 65 to 90, 0 to
// 9 is 48 to 57, and F1 to F12 is 112 to 123.
INSTANTIATE_TEST_SUITE_P(keys, key_table,
                         testing::Values(key_case{Qt::Key_Left, 37}, key_case{Qt::Key_Up, 38},
                                         key_case{Qt::Key_Right, 39}, key_case{Qt::Key_Down, 40},
                                         key_case{Qt::Key_Space, 32}, key_case{Qt::Key_Escape, 27},
                                         key_case{Qt::Key_Return, 13}, key_case{Qt::Key_Enter, 13},
                                         key_case{Qt::Key_Tab, 9}, key_case{Qt::Key_Backspace, 8},
                                         key_case{Qt::Key_Shift, 16}, key_case{Qt::Key_Control, 17},
                                         key_case{Qt::Key_Alt, 18}, key_case{Qt::Key_A, 65}, key_case{Qt::Key_Z, 90},
                                         key_case{Qt::Key_0, 48}, key_case{Qt::Key_9, 57}, key_case{Qt::Key_F1, 112},
                                         key_case{Qt::Key_F12, 123}));

TEST(key_table, other_keys_get_codes_of_their_own_outside_the_named_ones) {
    // Qt's own values for the apostrophe and the left parenthesis are 39 and 40, the right and
    // down arrows in the table above, so a Qt value passed straight through would collide. F13
    // must not simply run on from F12 to 124 either.
    const int others[] = {Qt::Key_Percent, Qt::Key_Apostrophe, Qt::Key_ParenLeft,  Qt::Key_Comma,
                          Qt::Key_Home,    Qt::Key_End,        Qt::Key_PageUp,     Qt::Key_Insert,
                          Qt::Key_F13,     Qt::Key_Menu,       Qt::Key_Adiaeresis, Qt::Key_CapsLock};
    // A set drops duplicates, so two keys with one code leave it smaller than the list of keys.
    std::set<int> codes;
    for (int k : others) {
        const int code = virtual_key(k);
        // From 256 up a code is clear of every code in the table above, whose highest is 123.
        EXPECT_GE(code, 256) << k;
        EXPECT_LE(code, 32767) << k;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), std::size(others)) << "no two keys share a code";
    // '%' is 37 in Qt's table, the code of the left arrow in the game's: it must not turn the player.
    EXPECT_NE(virtual_key(Qt::Key_Percent), 37);
}

TEST(key_table, shift_state_names_the_held_modifiers) {
    EXPECT_EQ(platform::qt::shift_state(Qt::NoModifier), 0);
    EXPECT_EQ(platform::qt::shift_state(Qt::ShiftModifier), 1);
    // Held modifiers add up in one number: Control and Alt make 6, which leaves Shift's 1 out.
    EXPECT_EQ(platform::qt::shift_state(Qt::ControlModifier | Qt::AltModifier), 6);
    // The keypad flag tells where a key sits, not that a modifier is held, so it adds nothing.
    EXPECT_EQ(platform::qt::shift_state(Qt::KeypadModifier), 0);
}

}  // namespace

// A page's keys, named as a browser names them, reach the game as the same
// keys do on the desktop: a recording made in either replays alike.
TEST(key_table, a_browser_names_each_key_with_the_desktop_code) {
    const struct {
        const char* name;
        // The caller supplies the upper-case form, which for ä is another pair of UTF-8 bytes; Qt
        // has one key for both cases of a letter.
        const char* upper;
        int qt_key;
    } cases[] = {
        {"ArrowLeft", "ARROWLEFT", Qt::Key_Left},
        {"ArrowDown", "ARROWDOWN", Qt::Key_Down},
        {" ", " ", Qt::Key_Space},
        {"Escape", "ESCAPE", Qt::Key_Escape},
        {"Enter", "ENTER", Qt::Key_Return},
        {"Tab", "TAB", Qt::Key_Tab},
        {"Backspace", "BACKSPACE", Qt::Key_Backspace},
        {"Shift", "SHIFT", Qt::Key_Shift},
        {"Control", "CONTROL", Qt::Key_Control},
        {"Alt", "ALT", Qt::Key_Alt},
        {"AltGraph", "ALTGRAPH", Qt::Key_AltGr},
        {"y", "Y", Qt::Key_Y},
        {"7", "7", Qt::Key_7},
        {"F1", "F1", Qt::Key_F1},
        {"F12", "F12", Qt::Key_F12},
        {"F13", "F13", Qt::Key_F13},
        {"F35", "F35", Qt::Key_F35},
        {"Insert", "INSERT", Qt::Key_Insert},
        {"Delete", "DELETE", Qt::Key_Delete},
        {"Pause", "PAUSE", Qt::Key_Pause},
        {"PrintScreen", "PRINTSCREEN", Qt::Key_Print},
        {"Clear", "CLEAR", Qt::Key_Clear},
        {"Home", "HOME", Qt::Key_Home},
        {"End", "END", Qt::Key_End},
        {"PageUp", "PAGEUP", Qt::Key_PageUp},
        {"PageDown", "PAGEDOWN", Qt::Key_PageDown},
        {"Meta", "META", Qt::Key_Meta},
        {"CapsLock", "CAPSLOCK", Qt::Key_CapsLock},
        {"NumLock", "NUMLOCK", Qt::Key_NumLock},
        {"ScrollLock", "SCROLLLOCK", Qt::Key_ScrollLock},
        {"ContextMenu", "CONTEXTMENU", Qt::Key_Menu},
        {";", ";", Qt::Key_Semicolon},
        {"\xc3\xa4", "\xc3\x84", Qt::Key_Adiaeresis},  // ä
    };
    // The expected code comes from virtual_key itself, so this proves only that the two tables
    // agree; the numbers are pinned by the tests above.
    for (const auto& c : cases) EXPECT_EQ(platform::key_by_name(c.name, c.upper), virtual_key(c.qt_key)) << c.name;
}
