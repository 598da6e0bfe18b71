#include "platform/qt/drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/units.h"

namespace platform::qt {

namespace {
QRgb to_qrgb(rgb c) { return qRgb(c.red, c.green, c.blue); }
}  // namespace

drawing_surface::drawing_surface(QWidget* parent, int width_px, int height_px)
    : QWidget(parent), image_(width_px, height_px, QImage::Format_RGB32) {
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
    if (!image_.valid(px, py)) return;
    image_.setPixel(px, py, to_qrgb(colour));
    changed(QRect(px, py, 1, 1));
}

void drawing_surface::changed(const QRect& r) {
    dirty_ |= r;
    update(dirty_);
}

void drawing_surface::paintEvent(QPaintEvent* event) {
    dirty_ = QRect();
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

}  // namespace platform::qt
