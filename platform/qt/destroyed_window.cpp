// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/destroyed_window.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

namespace platform::qt {

// Watches the application's native events while it lives and runs the callback when X11 reports
// this window's id destroyed; the window must outlive it.
destroyed_window::destroyed_window(const QWidget& window, std::function<void()> on_destroyed)
    : window_(window), on_destroyed_(std::move(on_destroyed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

destroyed_window::~destroyed_window() {
    if (auto* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool destroyed_window::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;  // only X11 lets another client do this
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by a client's SendEvent, so it is masked off before
    // comparing.
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Created is tested first, as winId() would make a native window for a widget without one.
    if (!window_.testAttribute(Qt::WA_WState_Created) || destroyed->window != window_.winId()) return false;
    on_destroyed_();
    return false;
}

}  // namespace platform::qt
