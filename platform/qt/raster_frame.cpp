// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/raster_frame.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

namespace platform::qt {

std::optional<raster_frame> raster_frame_of(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return std::nullopt;
    const QTransform to_frame = painter.deviceTransform();
    if (to_frame.type() != QTransform::TxTranslate && to_frame.type() != QTransform::TxNone) return std::nullopt;
    const QPoint shift(static_cast<int>(to_frame.dx()), static_cast<int>(to_frame.dy()));
    if (shift.x() != to_frame.dx() || shift.y() != to_frame.dy()) return std::nullopt;
    return raster_frame_of(engine->paintDevice(), shift);
}

std::optional<raster_frame> raster_frame_of(QPaintDevice* device, QPoint shift) {
    if (!device || device->devType() != QInternal::Image) return std::nullopt;
    auto* frame = static_cast<QImage*>(device);
    if (frame->format() != QImage::Format_RGB32 && frame->format() != QImage::Format_ARGB32_Premultiplied) {
        return std::nullopt;
    }
    if (frame->devicePixelRatio() != 1.0 || !frame->isDetached()) return std::nullopt;
    // The area is in the widget's coordinates: with a shift of (10, 20), a 100 x 80 picture covers
    // x from -10 to 89 and y from -20 to 59.
    return raster_frame{shift, frame->rect().translated(-shift), frame->bits(), frame->bytesPerLine()};
}

}  // namespace platform::qt
