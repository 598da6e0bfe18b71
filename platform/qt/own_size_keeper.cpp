// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/own_size_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform::qt {

namespace {

// An event filter, made a child of the window it guards, watches for that window being shown, laid
// out again or changing state. It acts from a zero-delay timer, after the event has been handled:
// a show or a layout lifts the maximum size, while a maximised or full-screen state is cleared
// again. The functions at the end attach it, either on any platform or only where the platform's
// name starts with "wayland".
constexpr Qt::WindowStates forced_sizes = Qt::WindowMaximized | Qt::WindowFullScreen;

class own_size_keeper final : public QObject {
public:
    explicit own_size_keeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != &window_) return false;
        switch (e->type()) {
            case QEvent::Show:
            case QEvent::LayoutRequest:
                // After the window's own handling, which may fix its size.
                QTimer::singleShot(0, this, [this] { lift_maximum(); });
                break;
            case QEvent::WindowStateChange:
                if (window_.windowState() & forced_sizes) {
                    QTimer::singleShot(0, this,
                                       [this] { window_.setWindowState(window_.windowState() & ~forced_sizes); });
                }
                break;
            default: break;
        }
        return false;
    }

private:
    bool forced() const { return (window_.windowState() & forced_sizes) != 0; }

    void lift_maximum() {
        // While the state is forced, size() is not the window's own, and the fallback below could
        // make it the minimum.
        if (!window_.isVisible() || forced()) return;
        const QSize fixed = window_.maximumSize();
        if (fixed.width() >= QWIDGETSIZE_MAX && fixed.height() >= QWIDGETSIZE_MAX) return;  // lifted already
        // A minimum with a zero side counts as unset: a 300 x 200 window without one gets 300 x
        // 200, so it cannot shrink once the maximum is gone.
        window_.setMinimumSize(window_.minimumSize().isEmpty() ? window_.size() : window_.minimumSize());
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    QWidget& window_;
};

}  // namespace

bool compositor_gives_the_size(const QString& platform_name) {
    return platform_name.startsWith(QLatin1String("wayland"));
}

// The window, as QObject parent, deletes the filter.
void keep_own_size(QWidget& window) { new own_size_keeper(window); }

void keep_own_size_on_wayland(QWidget& window) {
    if (compositor_gives_the_size(QGuiApplication::platformName())) keep_own_size(window);
}

}  // namespace platform::qt
