#include "platform/qt/key_table.h"

#include <Qt>

namespace platform::qt {

namespace {

struct key_code {
    int qt_key;
    std::int16_t code;
};

constexpr key_code named_keys[] = {
    {Qt::Key_Left, 37},    {Qt::Key_Up, 38},        {Qt::Key_Right, 39},  {Qt::Key_Down, 40},
    {Qt::Key_Space, 32},   {Qt::Key_Escape, 27},    {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},    {Qt::Key_Backspace, 8}, {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},       {Qt::Key_AltGr, 18},
};

// Codes for the keys without a classic one: printable characters from 0x1000,
// Qt's special keys from 0x4000; anything further shares the last code.
constexpr std::int16_t printable_base = 0x1000;
constexpr int printable_span = 0x3000;
constexpr std::int16_t special_base = 0x4000;
constexpr int special_span = 0x3fff;
constexpr std::int16_t last_code = 0x7fff;

}  // namespace

std::int16_t virtual_key(int qt_key) {
    for (const auto& k : named_keys) {
        if (k.qt_key == qt_key) return k.code;
    }
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return static_cast<std::int16_t>(65 + qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return static_cast<std::int16_t>(48 + qt_key - Qt::Key_0);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return static_cast<std::int16_t>(112 + qt_key - Qt::Key_F1);
    if (qt_key >= 0 && qt_key < printable_span) return static_cast<std::int16_t>(printable_base + qt_key);
    const int special = qt_key - Qt::Key_Escape;  // Qt's special keys start at Key_Escape
    if (special >= 0 && special < special_span) return static_cast<std::int16_t>(special_base + special);
    return last_code;
}

std::int16_t shift_state(int qt_modifiers) {
    std::int16_t state = 0;
    if (qt_modifiers & Qt::ShiftModifier) state |= 1;
    if (qt_modifiers & Qt::ControlModifier) state |= 2;
    if (qt_modifiers & Qt::AltModifier) state |= 4;
    return state;
}

}  // namespace platform::qt
