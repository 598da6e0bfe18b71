// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_window.h"

#include <QKeyEvent>

#include "platform/qt/label_widget.h"
#include "platform/qt/units.h"
#include "platform/qt/window_flags.h"

namespace platform::qt {

form_window::form_window(QWidget* owner, const form_layout& design, std::function<void(QKeyEvent*)> on_key)
    : QWidget(owner, close_button_only(Qt::Window)), design_(design), on_key_(std::move(on_key)) {
    setWindowTitle(QString::fromStdString(design.caption));
    setFixedSize(to_pixels(design.width), to_pixels(design.height));
    setFocusPolicy(Qt::NoFocus);
    // Opened in play, it must not take the keyboard from the game window,
    // under any window manager; a click into it may, as the player means it.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

// Showing an open window again leaves it as it is.
void form_window::show() {
    if (isVisible()) return;
    if (!built_) {
        for (const auto& l : design_.labels) new label_widget(this, l);
        built_ = true;
    }
    QWidget::show();
}

// Taken in event() rather than keyPressEvent, as the game window does, so
// that Tab goes to the game too instead of moving a focus.
bool form_window::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress && on_key_) {
        on_key_(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QWidget::event(e);
}

}  // namespace platform::qt
