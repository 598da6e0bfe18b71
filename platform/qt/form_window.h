// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small text window: a fixed-size tool window owned by the game window,
// shown without blocking. Its close button hides it.

#include <QWidget>

#include "platform/platform.h"

namespace platform::qt {

// Its labels are made when it first shows: most games never open it, and
// their fonts then cost nothing.
class form_window final : public QWidget, public platform::form {
public:
    form_window(QWidget* owner, const form_layout& design);
    void show() override;
    void hide() override { QWidget::hide(); }
    bool visible() const override { return isVisible(); }

private:
    form_layout design_;
    bool built_ = false;
};

}  // namespace platform::qt
