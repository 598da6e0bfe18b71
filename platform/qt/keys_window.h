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
#include "platform/qt/key_names.h"

class QLabel;
class QPushButton;

namespace platform::qt {

class keys_window final : public QDialog {
public:
    keys_window(QWidget* parent, const platform::key_choice& keys, key_names& names);
    // What the player has chosen so far; it counts once the window is accepted.
    const platform::key_choice& chosen() const { return chosen_; }

protected:
    bool event(QEvent* e) override;

private:
    struct key_slot {
        platform::device_action action;
        std::size_t index;
    };
    void wait_for_key(key_slot s);
    void stop_waiting();
    void take_key(const QKeyEvent& e);
    void choose(const platform::key_choice& keys);
    void show_keys();

    platform::key_choice chosen_;
    key_names& names_;
    std::optional<key_slot> waiting_;
    std::array<std::array<QPushButton*, platform::key_choice::slot_count>, platform::every_action.size()> buttons_{};
    QLabel* warning_ = nullptr;
};

}  // namespace platform::qt
