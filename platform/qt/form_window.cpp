// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_window.h"

#include "platform/qt/label_widget.h"
#include "platform/qt/units.h"

namespace platform::qt {

form_window::form_window(QWidget* owner, const form_layout& design) : QWidget(owner, Qt::Tool), design_(design) {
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

}  // namespace platform::qt
