// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu item of the page's menu bar. The game alone decides its check mark
// and whether it is enabled; the page shows them.

#include <functional>

#include "platform/platform.h"
#include "platform/web/page_library.h"

namespace platform::web {

class page_menu_item final : public platform::menu_item {
public:
    page_menu_item(int id, std::function<void()> on_click) : id_(id), on_click_(std::move(on_click)) {}
    bool checked() const override { return checked_; }
    void set_checked(bool on) override {
        checked_ = on;
        show();
    }
    bool enabled() const override { return enabled_; }
    void set_enabled(bool on) override {
        enabled_ = on;
        show();
    }
    // A choice is heard as a radio item, a toggle as a check box.
    void set_kind(item_kind kind) override {
        zorblat_menu_kind(id_, kind == item_kind::choice ? 1 : kind == item_kind::toggle ? 2 : 0);
    }
    // The page's menus do not yet mark or move to an item of their own.
    void set_offered(bool /*on*/) override {}
    // A click from the menu or its shortcut: nothing while disabled.
    void click() const {
        if (enabled_ && on_click_) on_click_();
    }

private:
    void show() const { zorblat_menu_state(id_, checked_ ? 1 : 0, enabled_ ? 1 : 0); }

    int id_;
    std::function<void()> on_click_;
    bool checked_ = false;
    bool enabled_ = true;
};

}  // namespace platform::web
