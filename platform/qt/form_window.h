// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small text window: a fixed-size window owned by the game window, shown
// without blocking. Its close button hides it. It is an ordinary window
// rather than a utility one: mutter leaves a utility window wherever the
// program put it, which is the screen's top-left corner, over the game's menu
// bar. It opens beside the game window (form_places).

#include <functional>

#include <QWidget>

#include "platform/platform.h"

class QKeyEvent;

namespace platform::qt {

// Its labels are made when it first shows: most games never open it, and
// their fonts then cost nothing.
//
// It has nothing to type into. On X11 it opens without taking the keyboard;
// a Wayland compositor gives it the keyboard anyway, so every key that
// reaches it goes on to the game window's own key handling.
class form_window final : public QWidget, public platform::form {
public:
    form_window(QWidget* owner, const form_layout& design, std::function<void(QKeyEvent*)> on_key);
    void show() override;
    void hide() override { QWidget::hide(); }
    bool visible() const override { return isVisible(); }
    // Frameless, with the game's own title bar above its text (on Wayland:
    // see own_title_bar); its close button hides the window.
    void use_own_title_bar();

protected:
    bool event(QEvent* e) override;

private:
    form_layout design_;
    std::function<void(QKeyEvent*)> on_key_;
    bool built_ = false;
    QWidget* text_area_ = this;  // where the labels stand
};

}  // namespace platform::qt
