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

#include <functional>

#include <QObject>

class QWindow;

namespace platform::qt {

class exposure_watch final : public QObject {
public:
    // on_change(shown) runs on every change of the window's exposure.
    exposure_watch(QWindow& window, std::function<void(bool)> on_change);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QWindow& window_;
    std::function<void(bool)> on_change_;
    bool shown_;
};

}  // namespace platform::qt
