// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/key_places.h"

namespace platform {

namespace {

// In the order of the X11 key codes, as a PC keyboard has them (evdev's).
constexpr key_place places[] = {
    {"Escape", 9, "Esc"},
    {"Digit1", 10, "1"},
    {"Digit2", 11, "2"},
    {"Digit3", 12, "3"},
    {"Digit4", 13, "4"},
    {"Digit5", 14, "5"},
    {"Digit6", 15, "6"},
    {"Digit7", 16, "7"},
    {"Digit8", 17, "8"},
    {"Digit9", 18, "9"},
    {"Digit0", 19, "0"},
    {"Minus", 20, "-"},
    {"Equal", 21, "="},
    {"Backspace", 22, "Backspace"},
    {"Tab", 23, "Tab"},
    {"KeyQ", 24, "Q"},
    {"KeyW", 25, "W"},
    {"KeyE", 26, "E"},
    {"KeyR", 27, "R"},
    {"KeyT", 28, "T"},
    {"KeyY", 29, "Y"},
    {"KeyU", 30, "U"},
    {"KeyI", 31, "I"},
    {"KeyO", 32, "O"},
    {"KeyP", 33, "P"},
    {"BracketLeft", 34, "["},
    {"BracketRight", 35, "]"},
    {"Enter", 36, "Enter"},
    {"ControlLeft", 37, "Ctrl"},
    {"KeyA", 38, "A"},
    {"KeyS", 39, "S"},
    {"KeyD", 40, "D"},
    {"KeyF", 41, "F"},
    {"KeyG", 42, "G"},
    {"KeyH", 43, "H"},
    {"KeyJ", 44, "J"},
    {"KeyK", 45, "K"},
    {"KeyL", 46, "L"},
    {"Semicolon", 47, ";"},
    {"Quote", 48, "'"},
    {"Backquote", 49, "`"},
    {"ShiftLeft", 50, "Shift"},
    {"Backslash", 51, "\\"},
    {"KeyZ", 52, "Z"},
    {"KeyX", 53, "X"},
    {"KeyC", 54, "C"},
    {"KeyV", 55, "V"},
    {"KeyB", 56, "B"},
    {"KeyN", 57, "N"},
    {"KeyM", 58, "M"},
    {"Comma", 59, ","},
    {"Period", 60, "."},
    {"Slash", 61, "/"},
    {"ShiftRight", 62, "Right Shift"},
    {"NumpadMultiply", 63, "Num *"},
    {"Space", 65, "Space"},
    {"F1", 67, "F1"},
    {"F2", 68, "F2"},
    {"F3", 69, "F3"},
    {"F4", 70, "F4"},
    {"F5", 71, "F5"},
    {"F6", 72, "F6"},
    {"F7", 73, "F7"},
    {"F8", 74, "F8"},
    {"F9", 75, "F9"},
    {"F10", 76, "F10"},
    {"Numpad7", 79, "Num 7"},
    {"Numpad8", 80, "Num 8"},
    {"Numpad9", 81, "Num 9"},
    {"NumpadSubtract", 82, "Num -"},
    {"Numpad4", 83, "Num 4"},
    {"Numpad5", 84, "Num 5"},
    {"Numpad6", 85, "Num 6"},
    {"NumpadAdd", 86, "Num +"},
    {"Numpad1", 87, "Num 1"},
    {"Numpad2", 88, "Num 2"},
    {"Numpad3", 89, "Num 3"},
    {"Numpad0", 90, "Num 0"},
    {"NumpadDecimal", 91, "Num ."},
    {"IntlBackslash", 94, "<"},
    {"F11", 95, "F11"},
    {"F12", 96, "F12"},
    {"NumpadEnter", 104, "Num Enter"},
    {"ControlRight", 105, "Right Ctrl"},
    {"NumpadDivide", 106, "Num /"},
    {"Home", 110, "Home"},
    {"ArrowUp", 111, "Up"},
    {"PageUp", 112, "Page Up"},
    {"ArrowLeft", 113, "Left"},
    {"ArrowRight", 114, "Right"},
    {"End", 115, "End"},
    {"ArrowDown", 116, "Down"},
    {"PageDown", 117, "Page Down"},
    {"Insert", 118, "Ins"},
    {"Delete", 119, "Del"},
};

}  // namespace

// The span views the table itself, which lives as long as the program, so a place's address
// doubles as its identity: layout_names subtracts data() from it to get an index. Hand on pointers
// or references into this table, not copies of a row.
std::span<const key_place> key_places() { return places; }

// Scans the rows in order for an exact, case-sensitive match: "KeyW" gives the row with X11 code
// 25, "keyw" gives null. The result points into the table, so the caller never frees it and
// layout_names can index by it.
const key_place* place_of_code(std::string_view code) {
    for (const key_place& p : places) {
        if (p.code == code) return &p;
    }
    // A code with no row, the empty one included, ends here. keys_chooser::take answers a null
    // place with a warning and goes on waiting for a key.
    return nullptr;
}

// The same scan by number: 111 gives "ArrowUp".
const key_place* place_of_x11(int keycode) {
    for (const key_place& p : places) {
        // The row's byte widens to int for the comparison, so a large code is not cut down to fit:
        // 281 does not pass for 25, "KeyW".
        if (p.x11_keycode == keycode) return &p;
    }
    // The codes have gaps (64, 66, 77 and 78 among them), so a number inside the table's range can
    // still end here.
    return nullptr;
}

}  // namespace platform
