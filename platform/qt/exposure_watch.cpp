// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/exposure_watch.h"

#include <QEvent>
#include <QWindow>

namespace platform::qt {

// Turns the window's expose events into on_change calls: a loss of exposure is reported at once, a
// return only when shown_again_ runs out undisturbed.
exposure_watch::exposure_watch(QWindow& window, std::function<void(bool)> on_change)
    : window_(window), on_change_(std::move(on_change)) {
    shown_again_.setSingleShot(true);
    shown_again_.setInterval(shown_again_ms);
    QObject::connect(&shown_again_, &QTimer::timeout, this, [this] {
        if (shown_ || !window_.isExposed()) return;
        shown_ = true;
        on_change_(true);
    });
    window.installEventFilter(this);
}

bool exposure_watch::eventFilter(QObject* target, QEvent* event) {
    // Qt has set the window's exposure before it sends the event.
    if (target != &window_ || event->type() != QEvent::Expose) return false;
    if (!window_.isExposed()) {
        // For a window last reported hidden, exposed at 0 ms, lost at 100 and back at 150, the
        // report comes at 400, not 250.
        shown_again_.stop();
        if (shown_) {
            shown_ = false;
            on_change_(false);
        }
    } else if (!shown_ && !shown_again_.isActive()) {
        shown_again_.start();
    }
    // The window still gets the event itself.
    return false;
}

}  // namespace platform::qt
