// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/box_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/key_table.h"

namespace platform::qt {

box_key answer_for(int key, Qt::KeyboardModifiers modifiers, bool auto_repeat, qint64 ms_open) {
    const bool shortcut = (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    return platform::answer_for(virtual_key(key), shortcut, auto_repeat, ms_open);
}

box_key_filter::box_key_filter(QMessageBox& box, QPushButton& yes, QPushButton& no,
                               std::function<void(const QKeyEvent*)> watching)
    : box_(box), yes_(yes), no_(no), watching_(std::move(watching)) {
    open_.start();
    // On the application: a key goes to the box's focused button, not to the box.
    qApp->installEventFilter(this);
}

box_key_filter::~box_key_filter() { qApp->removeEventFilter(this); }

bool box_key_filter::eventFilter(QObject* target, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || widget->window() != &box_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const box_key action =
        watching_ ? box_key::ignore : answer_for(key->key(), key->modifiers(), key->isAutoRepeat(), open_.elapsed());
    if (action == box_key::pass) return false;
    // Taken as a shortcut override, a key reaches this filter as a press
    // rather than working a button's access key; a release is never let
    // through, as a button clicks on the release of Space.
    event->accept();
    if (type != QEvent::KeyPress) return true;
    if (watching_) {
        watching_(key);
        return true;
    }
    switch (action) {
        case box_key::yes: yes_.click(); break;
        case box_key::no: no_.click(); break;
        case box_key::press_focused:
            if (auto* button = qobject_cast<QPushButton*>(box_.focusWidget())) button->click();
            break;
        default: break;
    }
    return true;
}

}  // namespace platform::qt
