// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/key_names.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace platform::qt {

void key_names::learn(const QKeyEvent& e) {
    // With Shift the layout gives another character ("!" over "1"); the
    // keypad's own modifier leaves the name as it is.
    if (e.modifiers() & ~Qt::KeypadModifier) return;
    const quint32 code = e.nativeScanCode();
    if (code >= qt_keys_.size() || !platform::place_of_x11(static_cast<int>(code))) return;
    const int key = e.key();
    if (key == 0 || key == Qt::Key_unknown) return;
    qt_keys_[code] = key;
}

QString key_names::name(const platform::key_place& place) const {
    const int key = qt_keys_[place.x11_keycode];
    // Qt names a letter in capitals and the keys it knows in words; the
    // keypad's keys print as the main ones do, so they keep the fixed name.
    if (key != 0 && !place.code.starts_with("Numpad")) {
        const QString text = QKeySequence(key).toString(QKeySequence::NativeText);
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(place.us_name.data(), static_cast<qsizetype>(place.us_name.size()));
}

}  // namespace platform::qt
