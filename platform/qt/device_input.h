// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A device's actions on the desktop: each becomes the key press it stands
// for, sent to the game window as Qt sends a key. Qt gives a key it did not
// get from the system to the shortcuts first, so Ctrl+P reaches the Pause
// item; any other key takes the window's way for keys, through its gate.
// While a modal box is open the key goes where a key typed then goes: to the
// box's focused button, whose key rules answer it.

#include <QKeyCombination>

#include "platform/platform.h"

class QWidget;

namespace platform::qt {

// The Qt key whose virtual key code (key_table) is k's; Qt::Key_unknown for
// a code no Qt key has. Only the codes of a classic key are known.
QKeyCombination qt_key_for(platform::key_press k);

class device_input final : public platform::input {
public:
    explicit device_input(QWidget& game_window) : window_(game_window) {}
    void press(platform::device_action action, bool held) override;
    // Whether a modal box (the end-of-game box) has the keys now.
    static bool box_open();

private:
    QWidget& window_;
};

}  // namespace platform::qt
