// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player's own layout prints on each place of the keyboard, as far
// as the game has seen: a key pressed without a modifier tells the Qt key the
// layout gives at its place (under AZERTY the place of W says Z). A place not
// yet pressed goes by the name a US keyboard gives it.

#include <array>

#include <QString>

#include "platform/common/key_places.h"

class QKeyEvent;

namespace platform::qt {

class key_names {
public:
    // Allocates nothing: it is called for every key the game gets.
    void learn(const QKeyEvent& e);
    QString name(const platform::key_place& place) const;

private:
    std::array<int, 256> qt_keys_{};  // by X11 key code; 0 while unseen
};

}  // namespace platform::qt
