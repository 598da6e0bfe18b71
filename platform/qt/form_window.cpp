// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_window.h"

#include <QKeyEvent>

#include "platform/common/translation.h"
#include "platform/common/units.h"
#include "platform/qt/form_places.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/own_size_keeper.h"
#include "platform/qt/own_title_bar.h"
#include "platform/qt/window_flags.h"

namespace platform::qt {

form_window::form_window(QWidget* owner, const form_layout& design, std::function<void(QKeyEvent*)> on_key)
    : QWidget(owner, close_button_only(Qt::Window)), design_(design), on_key_(std::move(on_key)) {
    setWindowTitle(QString::fromStdString(platform::translated("window", design.caption)));
    setFixedSize(to_pixels(design.width), to_pixels(design.height));
    setFocusPolicy(Qt::NoFocus);
    // Opened in play, it must not take the keyboard from the game window,
    // under any window manager; a click into it may, as the player means it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    keep_own_size_on_wayland(*this);
}

void form_window::use_own_title_bar() {
    if (text_area_ != this) return;
    // Frameless only: Qt takes a window that asks for a title for one with a frame.
    setWindowFlags(windowType() | Qt::FramelessWindowHint);
    auto* bar = new own_title_bar(*this);
    const int bar_height = bar->sizeHint().height();
    const QSize text_size = size();
    text_area_ = new QWidget(this);
    text_area_->setGeometry(0, bar_height, text_size.width(), text_size.height());
    for (auto* l : findChildren<label_widget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool shown = !l->isHidden();
        l->setParent(text_area_);
        l->setVisible(shown);
    }
    bar->setGeometry(0, 0, text_size.width(), bar_height);
    setFixedSize(text_size.width(), text_size.height() + bar_height);
}

// Showing an open window again leaves it as it is.
void form_window::show() {
    if (isVisible()) return;
    if (!built_) {
        place_beside_owner(*this);
        for (const auto& l : design_.labels) new label_widget(text_area_, l);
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
