// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing_surface.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/arena_sprite.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/units.h"

namespace platform::qt {

namespace {
QRgb to_qrgb(rgb c) { return qRgb(c.red, c.green, c.blue); }

// Pixels around a change asked to be repainted with it: a bullet's ring is
// 3 x 3 pixels and moves one pixel a step, so the old and the new ring lie
// within 2 pixels of any one of their points.
constexpr int neighbourhood_px = 3;

// Qt's raster engine hands an image copy of more rows than this to a pool of
// threads; copying in bands keeps painting on the window's thread and keeps
// the pool, its threads and their memory from ever being made.
constexpr int band_rows = 64;
}  // namespace

drawing_surface::drawing_surface(QWidget* parent, int width_px, int height_px)
    : QWidget(parent), image_(width_px, height_px, QImage::Format_RGB32), width_px_(width_px), height_px_(height_px) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(width_px, height_px);
    image_.fill(back_);
}

void drawing_surface::clear() {
    image_.fill(back_);
    update();
}

void drawing_surface::set_back_color(rgb colour) {
    back_ = to_qrgb(colour);
    clear();
}

void drawing_surface::line(float x1, float y1, float x2, float y2, rgb colour) {
    const QPoint from(to_pixels(x1), to_pixels(y1));
    const QPoint to(to_pixels(x2), to_pixels(y2));
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(to_qrgb(colour)), 0));  // cosmetic: one pixel at any scale
        painter.drawLine(from, to);
    }
    changed(QRect(from, to).normalized());
}

void drawing_surface::set_point(float x, float y, rgb colour) {
    const int px = to_pixels(x);
    const int py = to_pixels(y);
    if (px < 0 || py < 0 || px >= width_px_ || py >= height_px_) return;
    // A bullet sets sixteen points a step: the row's own pixels, not
    // QImage::setPixel, which looks at the format and the bounds each time.
    reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = to_qrgb(colour);
    changed(QRect(px, py, 1, 1));
}

void drawing_surface::changed(const QRect& r) {
    for (std::size_t i = 0; i < asked_count_; ++i) {
        const QRect& asked = asked_[i];
        if (r.left() >= asked.left() && r.right() <= asked.right() && r.top() >= asked.top() &&
            r.bottom() <= asked.bottom()) {
            return;
        }
    }
    const QRect around = r.adjusted(-neighbourhood_px, -neighbourhood_px, neighbourhood_px, neighbourhood_px);
    if (asked_count_ < asked_.size()) asked_[asked_count_++] = around;
    update(around);
}

void drawing_surface::add_block(const QRect& area) {
    items_.push_back({area, nullptr});
    update(area);
}

void drawing_surface::add_sprite(const arena_sprite& sprite) { items_.push_back({{}, &sprite}); }

void drawing_surface::add_label(label_widget& label) {
    if (label.hand_drawing_to_parent()) labels_.push_back(&label);
    update(label.drawn_area());
}

void drawing_surface::paintEvent(QPaintEvent* event) {
    asked_count_ = 0;
    QPainter painter(this);
    const QRegion& exposed = event->region();
    for (const QRect& part : exposed) {
        for (int top = part.top(); top <= part.bottom(); top += band_rows) {
            const QRect band(part.left(), top, part.width(), std::min(band_rows, part.bottom() + 1 - top));
            painter.drawImage(band, image_, band);
        }
    }
    // The painter clips to the exposed region; what lies outside it is passed over.
    for (const item& each : items_) {
        if (each.sprite) {
            const QRect area = each.sprite->area();
            if (!each.sprite->picture().isNull() && exposed.intersects(area)) {
                painter.drawPixmap(area.topLeft(), each.sprite->picture());
            }
        } else if (exposed.intersects(each.block)) {
            painter.fillRect(each.block, Qt::black);
        }
    }
    // The labels are children: their text goes over everything the surface draws.
    for (label_widget* label : labels_) {
        if (label->isVisibleTo(this) && exposed.intersects(label->drawn_area())) label->draw(painter, exposed);
    }
}

}  // namespace platform::qt
