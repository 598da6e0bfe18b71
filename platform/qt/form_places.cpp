// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform::qt {

std::optional<QPoint> form_place(QRect owner_frame, QMargins frame, const std::vector<QSize>& above, QSize size,
                                 QRect screen) {
    const auto framed = [&](QSize s) { return s.grownBy(frame); };
    // QRect::right() is the last pixel inside, hence the + 1: a frame at x 100, 400 wide, has
    // right() 499 and puts the form at 508.
    QPoint at(owner_frame.right() + 1 + form_gap_px, owner_frame.top());
    for (const QSize s : above) at.ry() += framed(s).height() + form_gap_px;
    if (!screen.contains(QRect(at, framed(size)))) return std::nullopt;
    return at;
}

void place_beside_owner(QWidget& form) {
    QWidget* owner = form.parentWidget();
    if (!owner || !owner->isVisible() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    std::vector<QSize> above;
    for (QObject* child : owner->children()) {
        // Children stand in the order they were made, so only earlier forms count; hidden ones
        // count too, which keeps each place the same whichever form opens first.
        if (child == &form) break;
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isWindow() && w->windowType() == Qt::Window) above.push_back(w->size());
    }
    const QRect owner_frame = owner->frameGeometry();
    const QRect client = owner->geometry();
    // Both right() and bottom() are inclusive, so their differences need no correction.
    const QMargins frame(client.left() - owner_frame.left(), client.top() - owner_frame.top(),
                         owner_frame.right() - client.right(), owner_frame.bottom() - client.bottom());
    const QScreen* screen = owner->screen();
    if (!screen) return;
    if (const auto at = form_place(owner_frame, frame, above, form.size(), screen->availableGeometry())) {
        // For a window, move() places the frame's corner, not the client area's, which is what
        // form_place() returns.
        form.move(*at);
    }
}

}  // namespace platform::qt
