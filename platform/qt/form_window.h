#pragma once
// A small text window: a fixed-size tool window owned by the game window,
// shown without blocking. Its close button hides it.

#include <QWidget>

#include "platform/platform.h"

namespace platform::qt {

class form_window final : public QWidget, public platform::form {
public:
    form_window(QWidget* owner, const form_spec& spec);
    void show() override;
    void hide() override { QWidget::hide(); }
    bool visible() const override { return isVisible(); }
};

}  // namespace platform::qt
