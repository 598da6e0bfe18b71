// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture a painter paints into, where its pixels are the widget's one
// for one, merely shifted: an unscaled screen's frame, or a widget rendered
// into an unscaled picture. There the game writes pixels itself, where the
// raster engine's own copy or blend sets up anew each time
// (docs/performance.md).

#include <optional>

#include <QPoint>
#include <QRect>
#include <QRgb>

class QPainter;
class QPaintDevice;

namespace platform::qt {

// A picture of 32 bits a pixel, opaque or premultiplied.
struct raster_frame {
    QPoint shift;  // where the widget's pixel (0, 0) is in it
    QRect area;    // the picture's pixels, in the widget's
    // The widget's row y starts at row(y): asking the picture for each row
    // would cost more than many a row's copy.
    uchar* bits = nullptr;
    qsizetype stride = 0;  // bytes a row
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits + (y + shift.y()) * stride) + shift.x(); }
};

// The frame, or nothing where the painter scales, paints elsewhere than a
// picture or into one shared with a copy (which the first write would copy
// behind the engine's back, while it goes on painting the old pixels).
std::optional<raster_frame> raster_frame_of(QPainter& painter);
// The same, for a picture a widget is painted into with its pixel (0, 0)
// at `shift`, as Qt's redirection of a widget's painting names it.
std::optional<raster_frame> raster_frame_of(QPaintDevice* device, QPoint shift);

}  // namespace platform::qt
