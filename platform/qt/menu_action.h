// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu item. The game alone decides its check mark: Qt's own toggling on a
// click is undone before the game hears of the click.

#include <QAction>

#include "platform/platform.h"

namespace platform::qt {

class menu_action final : public platform::menu_item {
public:
    explicit menu_action(QAction* action) : action_(action) {}
    bool checked() const override { return checked_; }
    void set_checked(bool on) override;
    bool enabled() const override { return action_->isEnabled(); }
    void set_enabled(bool on) override { action_->setEnabled(on); }
    QAction* action() const { return action_; }
    // Puts the check mark back to the game's after Qt toggled it.
    void restore_check() { set_checked(checked_); }

private:
    QAction* action_;
    bool checked_ = false;
};

}  // namespace platform::qt
