// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/exposure_watch.h"

#include <QEvent>
#include <QWindow>

namespace platform::qt {

exposure_watch::exposure_watch(QWindow& window, std::function<void(bool)> on_change)
    : window_(window), on_change_(std::move(on_change)), shown_(window.isExposed()) {
    window.installEventFilter(this);
}

bool exposure_watch::eventFilter(QObject* target, QEvent* event) {
    // Qt has set the window's exposure before it sends the event.
    if (target == &window_ && event->type() == QEvent::Expose && window_.isExposed() != shown_) {
        shown_ = window_.isExposed();
        on_change_(shown_);
    }
    return false;
}

}  // namespace platform::qt
