// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells when the desktop stops or starts showing a window. A Wayland
// compositor never tells a client it was minimised, but it stops sending the
// frame callbacks a minimised window asks for, and Qt's wayland platform then
// takes the window for no longer exposed (within about 100 ms); the next
// frame callback, once the window shows again, exposes it again. On X11 a
// minimised window is unmapped, which Qt reports the same way. Activation says
// nothing of the sort: a window beside the one the player types into is still
// shown and its game goes on.
//
// A compositor that is slow to answer a frame shows as a window unexposed
// for a moment and exposed again; so a window counts as shown again only
// once it has stayed exposed for a quarter of a second.

#include <functional>

#include <QObject>
#include <QTimer>

class QWindow;

namespace platform::qt {

class exposure_watch final : public QObject {
public:
    // on_change(shown) runs when the window stops being shown, and when it
    // has been shown again for shown_again_ms.
    exposure_watch(QWindow& window, std::function<void(bool)> on_change);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    static constexpr int shown_again_ms = 250;

    QWindow& window_;
    std::function<void(bool)> on_change_;
    bool shown_ = true;  // as last reported: a window is watched once shown
    QTimer shown_again_;
};

}  // namespace platform::qt
