// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu item. The game alone decides its check mark: Qt's own toggling on a
// click is undone before the game hears of the click.

#include <QAction>
#include <QPointer>

#include "platform/platform.h"

namespace platform::qt {

class menu_action final : public platform::menu_item {
public:
    explicit menu_action(QAction* action);
    ~menu_action() override;
    menu_action(const menu_action&) = delete;
    menu_action& operator=(const menu_action&) = delete;
    bool checked() const override { return checked_; }
    void set_checked(bool on) override;
    bool enabled() const override { return action_->isEnabled(); }
    void set_enabled(bool on) override { action_->setEnabled(on); }
    void set_kind(item_kind kind) override { kind_ = kind; }
    // Its menu's default action (shown bold), and the active one as the menu opens.
    void set_offered(bool on) override;
    item_kind kind() const { return kind_; }
    QAction* action() const { return action_; }
    // Puts the check mark back to the game's after Qt toggled it.
    void restore_check() { set_checked(checked_); }
    // The item an action of the game's menus belongs to, or null.
    static menu_action* of(const QObject* action);

private:
    QPointer<QAction> action_;
    bool checked_ = false;
    item_kind kind_ = item_kind::command;
};

}  // namespace platform::qt
