// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/key_table.h"

#include <Qt>

#include "platform/common/key_state.h"
#include "platform/platform.h"

namespace platform::qt {

namespace {

// Turns Qt's key numbers and modifier bits into the 16-bit key codes and shift state of the
// platform layer. A key goes through the table of named keys first, then the ranges, and the first
// match wins. Nothing is kept between calls.
struct key_code {
    int qt_key;
    std::int16_t code;
};

namespace keys = platform::keys;

// Several Qt keys share a code: Qt reports Shift+Tab as Key_Backtab, which still counts as tab, so
// a code can't be turned back into one Qt key.
constexpr key_code named_keys[] = {
    {Qt::Key_Left, keys::left},
    {Qt::Key_Up, keys::up},
    {Qt::Key_Right, keys::right},
    {Qt::Key_Down, keys::down},
    {Qt::Key_Space, keys::space},
    {Qt::Key_Escape, keys::escape},
    {Qt::Key_Return, keys::enter},
    {Qt::Key_Enter, keys::enter},
    {Qt::Key_Tab, keys::tab},
    {Qt::Key_Backtab, keys::tab},
    {Qt::Key_Backspace, keys::backspace},
    {Qt::Key_Shift, keys::shift},
    {Qt::Key_Control, keys::control},
    {Qt::Key_Alt, keys::alt},
    {Qt::Key_AltGr, keys::alt},
};

// Codes for the keys without a classic one: printable characters from
// printable_base, Qt's special keys from special_base; anything further
// shares the last code.
constexpr int printable_span = keys::special_base - keys::printable_base;
constexpr int special_span = keys::last_code - keys::special_base;

}  // namespace

std::int16_t virtual_key(int qt_key) {
    for (const auto& k : named_keys) {
        if (k.qt_key == qt_key) return k.code;
    }
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return static_cast<std::int16_t>(keys::letter_a + qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return static_cast<std::int16_t>(keys::digit_0 + qt_key - Qt::Key_0);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return static_cast<std::int16_t>(keys::f1 + qt_key - Qt::Key_F1);
    // Letters, digits and space lie in this range too, so it must come after their own cases. A
    // comma, 44 in Qt, gives printable_base + 44 if the span reaches that far.
    if (qt_key >= 0 && qt_key < printable_span) return static_cast<std::int16_t>(keys::printable_base + qt_key);
    const int special = qt_key - Qt::Key_Escape;  // Qt's special keys start at Key_Escape
    // A character past the printable span makes this negative and falls through to last_code.
    if (special >= 0 && special < special_span) return static_cast<std::int16_t>(keys::special_base + special);
    return keys::last_code;
}

// Other modifiers, such as the keypad's, are dropped.
std::int16_t shift_state(int qt_modifiers) {
    return platform::shift_state((qt_modifiers & Qt::ShiftModifier) != 0, (qt_modifiers & Qt::ControlModifier) != 0,
                                 (qt_modifiers & Qt::AltModifier) != 0);
}

}  // namespace platform::qt
