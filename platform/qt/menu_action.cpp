// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/menu_action.h"

#include <QMenu>
#include <QVariant>

#include "platform/qt/menu_item_accessible.h"

namespace platform::qt {

namespace {
constexpr const char* item_property = "zorblat_menu_item";
}  // namespace

menu_action::menu_action(QAction* action) : action_(action) {
    // Before the bus first asks for the action: an interface once made is kept.
    menu_item_accessible::install();
    action_->setProperty(item_property, QVariant::fromValue(static_cast<void*>(this)));
}

// The action may outlive the item by a moment as the window goes.
menu_action::~menu_action() {
    if (action_) action_->setProperty(item_property, QVariant());
}

menu_action* menu_action::of(const QObject* action) {
    const QVariant item = action ? action->property(item_property) : QVariant();
    return item.isValid() ? static_cast<menu_action*>(item.value<void*>()) : nullptr;
}

void menu_action::set_offered(bool on) {
    // Shown as its menu's default item (in bold), and no more: the keys that
    // choose an item stay the same whatever was kept, so a player's (and a
    // test's) Alt+G Right Right Return is always the first hit points.
    for (QObject* holder : action_->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        if (!menu) continue;
        if (on) {
            menu->setDefaultAction(action_);
        } else if (menu->defaultAction() == action_) {
            menu->setDefaultAction(nullptr);
        }
    }
}

// Only a ticked item is checkable, so an unticked one shows no empty box.
// What it is to a screen reader, ticked or not, menu_item_accessible says.
void menu_action::set_checked(bool on) {
    checked_ = on;
    if (on) action_->setCheckable(true);
    action_->setChecked(on);
    if (!on) action_->setCheckable(false);
}

}  // namespace platform::qt
