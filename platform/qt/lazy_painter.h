// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint event's painter, begun only once something asks for it. Where the
// frame being painted is a picture whose pixels the game writes itself
// (raster_frame), a frame that only copies the drawing's rows and the
// labels' glyph tiles needs no painter, and beginning one is dear: the
// engine's state, the widget's font and palette, the exposed region made its
// clip (docs/performance.md has what it costs).

#include <optional>

#include <QPainter>

#include "platform/qt/raster_frame.h"

class QWidget;

namespace platform::qt {

class lazy_painter {
public:
    // Paints `widget` in its paint event; `frame` is where it paints, if the
    // game may write it itself.
    lazy_painter(QWidget* widget, std::optional<raster_frame> frame) : widget_(widget), frame_(frame) {}
    // A painter begun already: the frame is the one it paints into.
    explicit lazy_painter(QPainter& painter) : frame_(raster_frame_of(painter)), painter_(&painter) {}
    lazy_painter(const lazy_painter&) = delete;
    lazy_painter& operator=(const lazy_painter&) = delete;

    const std::optional<raster_frame>& frame() const { return frame_; }
    // The painter, begun on the widget the first time.
    QPainter& get() {
        if (!painter_) painter_ = &own_.emplace(widget_);
        return *painter_;
    }

private:
    QWidget* widget_ = nullptr;
    std::optional<raster_frame> frame_;
    QPainter* painter_ = nullptr;
    std::optional<QPainter> own_;
};

}  // namespace platform::qt
