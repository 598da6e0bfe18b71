// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Keys window: each action with its two keys, a key chosen by pressing
// it once its button asks for one, a warning when the key was another
// action's (which then loses it), the presets and the defaults. Keys are
// known by their place on the keyboard and shown by the names the player's
// layout gives them.

#include <array>
#include <cstddef>
#include <optional>

#include <QDialog>

#include "platform/common/key_choice.h"
#include "platform/common/keys_chooser.h"
#include "platform/qt/key_names.h"

class QLabel;
class QPushButton;

namespace platform::qt {

class keys_window final : public QDialog {
public:
    keys_window(QWidget* parent, const platform::key_choice& keys, key_names& names);
    // What the player has chosen so far; it counts once the window is accepted.
    const platform::key_choice& chosen() const { return chooser_.chosen(); }

protected:
    bool event(QEvent* e) override;

private:
    void wait_for_key(platform::key_slot s);
    void stop_waiting();
    void take_key(const QKeyEvent& e);
    void choose(const platform::key_choice& keys);
    void show_keys();

    // What a Keys window does, as the page's panel does it too.
    platform::keys_chooser chooser_;
    key_names& names_;
    std::array<std::array<QPushButton*, platform::key_choice::slot_count>, platform::every_action.size()> buttons_{};
    QLabel* warning_ = nullptr;
};

}  // namespace platform::qt
