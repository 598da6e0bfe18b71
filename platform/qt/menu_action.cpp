// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/menu_action.h"

namespace platform::qt {

// Only a ticked item is checkable, so an unticked one shows no empty box.
void menu_action::set_checked(bool on) {
    checked_ = on;
    if (on) action_->setCheckable(true);
    action_->setChecked(on);
    if (!on) action_->setCheckable(false);
}

}  // namespace platform::qt
