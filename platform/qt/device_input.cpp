// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/device_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/qt/key_table.h"

namespace platform::qt {

namespace {

// Turns a device's action into a key press and delivers it at once: key_for gives a classic code
// with shift bits, qt_key_for translates both to Qt's, and press sends the event to the window or
// the open modal box.
Qt::KeyboardModifiers modifiers_of(std::int16_t shift) {
    Qt::KeyboardModifiers m;
    if (shift & 1) m |= Qt::ShiftModifier;
    if (shift & 2) m |= Qt::ControlModifier;
    if (shift & 4) m |= Qt::AltModifier;
    return m;
}

// The Qt key of a classic code; the named ones through key_table's own map,
// so that the two never disagree.
Qt::Key classic_key(std::int16_t code) {
    constexpr Qt::Key named[] = {Qt::Key_Left,  Qt::Key_Up,      Qt::Key_Right,     Qt::Key_Down,
                                 Qt::Key_Space, Qt::Key_Escape,  Qt::Key_Return,    Qt::Key_Tab,
                                 Qt::Key_Shift, Qt::Key_Control, Qt::Key_Backspace, Qt::Key_Alt};
    for (const Qt::Key k : named) {
        if (virtual_key(k) == code) return k;
    }
    namespace keys = platform::keys;
    // The ranges run in step with Qt's: letter_a + 2 becomes Key_C, and f1 + 4 becomes Key_F5.
    if (code >= keys::letter_a && code < keys::letter_a + 26)
        return static_cast<Qt::Key>(Qt::Key_A + code - keys::letter_a);
    if (code >= keys::digit_0 && code < keys::digit_0 + 10)
        return static_cast<Qt::Key>(Qt::Key_0 + code - keys::digit_0);
    if (code >= keys::f1 && code < keys::f1 + 12) return static_cast<Qt::Key>(Qt::Key_F1 + code - keys::f1);
    return Qt::Key_unknown;
}

}  // namespace

QKeyCombination qt_key_for(platform::key_press k) { return QKeyCombination(modifiers_of(k.shift), classic_key(k.key)); }

void device_input::press(platform::device_action action, bool held) {
    const QKeyCombination key = qt_key_for(platform::key_for(action));
    // held becomes the auto-repeat flag, which the box's key rule is given along with the key.
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), QString(), held);
    QWidget* to = &window_;
    // A box with no focused widget gets the key itself.
    if (QWidget* box = QApplication::activeModalWidget()) to = box->focusWidget() ? box->focusWidget() : box;
    // Sent, not posted: the handlers have run when this returns, so the event can live on the
    // stack.
    QCoreApplication::sendEvent(to, &event);
}

bool device_input::box_open() { return QApplication::activeModalWidget() != nullptr; }

}  // namespace platform::qt
