// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether two rectangles share a pixel, inline: a frame's paint tries every
// item and every label's character against its few exposed rectangles, and
// QRect::intersects is a call for each.

#include <QRect>

namespace platform::qt {

inline bool rects_meet(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && a.right() >= b.left() && a.top() <= b.bottom() && a.bottom() >= b.top();
}

}  // namespace platform::qt
