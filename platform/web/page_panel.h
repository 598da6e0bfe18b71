// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small panel of text beside the arena (help, about): shown and hidden,
// never focused, so the keyboard stays with the game.

#include "platform/platform.h"
#include "platform/web/page_library.h"

namespace platform::web {

class page_panel final : public platform::form {
public:
    explicit page_panel(int id) : id_(id) {}
    // Showing an open panel again leaves it as it is.
    void show() override { zorblat_panel_shown(id_, 1); }
    void hide() override { zorblat_panel_shown(id_, 0); }
    // Its close button hides it too: the page is asked.
    bool visible() const override { return zorblat_panel_visible(id_) != 0; }

private:
    int id_;
};

}  // namespace platform::web
