// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another X client may destroy the game window (xkill's cousins, a broken
// window manager). Qt then goes on with no window at all; the game ends
// instead, as its close button would end it.

#include <functional>

#include <QAbstractNativeEventFilter>
#include <QWidget>

namespace platform::qt {

class destroyed_window final : public QAbstractNativeEventFilter {
public:
    // on_destroyed runs once the X server reports the window destroyed.
    destroyed_window(const QWidget& window, std::function<void()> on_destroyed);
    ~destroyed_window() override;
    destroyed_window(const destroyed_window&) = delete;
    destroyed_window& operator=(const destroyed_window&) = delete;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    const QWidget& window_;
    std::function<void()> on_destroyed_;
};

}  // namespace platform::qt
