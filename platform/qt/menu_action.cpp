// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/menu_action.h"

#include <QMenu>
#include <QTimer>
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
    for (QObject* holder : action_->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        if (!menu) continue;
        if (on) {
            menu->setDefaultAction(action_);
        } else if (menu->defaultAction() == action_) {
            menu->setDefaultAction(nullptr);
        }
        if (offering_) continue;
        offering_ = true;
        // After Qt has made the first item active, which it does as a menu
        // opens from the keyboard.
        QObject::connect(menu, &QMenu::aboutToShow, action_, [menu] {
            QTimer::singleShot(0, menu, [menu] {
                if (QAction* offered = menu->defaultAction(); offered && offered->isEnabled()) {
                    menu->setActiveAction(offered);
                }
            });
        });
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
