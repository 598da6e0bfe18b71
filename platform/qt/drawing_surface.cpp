// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing_surface.h"

#include <algorithm>
#include <cstring>

#include <QPaintEvent>
#include <QPainter>

#include "platform/common/high_contrast.h"
#include "platform/common/units.h"
#include "platform/qt/arena_sprite.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/lazy_painter.h"
#include "platform/qt/raster_frame.h"
#include "platform/qt/rects_meet.h"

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
    : QWidget(parent),
      image_(width_px, height_px, QImage::Format_RGB32),
      width_px_(width_px),
      height_px_(height_px),
      stride_(image_.bytesPerLine()),
      pixels_(image_.bits()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(width_px, height_px);
    image_.fill(back_);
    // The labels the surface draws live in a layer of their own over it,
    // with Qt's repaints turned off: each frame's paint walk then meets one
    // widget it passes over, not every label whose place the frame's
    // bounds cross. The layer covers the surface, so a label's place in it
    // is its place on the surface.
    labels_layer_ = new QWidget(this);
    labels_layer_->setGeometry(rect());
    labels_layer_->setFocusPolicy(Qt::NoFocus);
    labels_layer_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labels_layer_->setUpdatesEnabled(false);
}

void drawing_surface::clear() {
    image_.fill(back_);
    update();
}

QRgb drawing_surface::shown(rgb colour) const { return to_qrgb(platform::shown_colour(colour, high_contrast_)); }

void drawing_surface::set_high_contrast(bool on) {
    if (on == high_contrast_) return;
    high_contrast_ = on;
    back_ = shown(drawn_back_);
    // Once, as the player changes the look: every pixel drawn so far in the other one.
    for (int y = 0; y < image_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            const rgb was{static_cast<std::uint8_t>(qRed(row[x])), static_cast<std::uint8_t>(qGreen(row[x])),
                          static_cast<std::uint8_t>(qBlue(row[x]))};
            row[x] = to_qrgb(platform::changed_look(was, on));
        }
    }
    take_pixels_back();
    update();
}

void drawing_surface::set_back_color(rgb colour) {
    drawn_back_ = colour;
    back_ = shown(colour);
    clear();
}

void drawing_surface::line(float x1, float y1, float x2, float y2, rgb colour) {
    const QPoint from(to_pixels(x1), to_pixels(y1));
    const QPoint to(to_pixels(x2), to_pixels(y2));
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(shown(colour)), 0));  // cosmetic: one pixel at any scale
        painter.drawLine(from, to);
    }
    changed(QRect(from, to).normalized());
}

// One pixel of the drawing, and its repaint. A bullet sets sixteen a step:
// the pixels' own memory, not QImage::setPixel or scanLine, which look at
// the format, the bounds and the sharing each time.
inline void drawing_surface::put(int px, int py, QRgb pixel) {
    // As unsigned, a negative pixel is past the far edge too.
    if (static_cast<unsigned>(px) >= static_cast<unsigned>(width_px_) ||
        static_cast<unsigned>(py) >= static_cast<unsigned>(height_px_)) {
        return;
    }
    reinterpret_cast<QRgb*>(pixels_ + py * stride_)[px] = pixel;
    // The ring's first point asked for the rest: looked at here, not by a call.
    if (asked_count_ > 0) {
        const QRect& last = asked_[asked_count_ - 1];
        if (px >= last.left() && px <= last.right() && py >= last.top() && py <= last.bottom()) return;
    }
    changed(QRect(px, py, 1, 1));
}

void drawing_surface::set_point(float x, float y, rgb colour) {
    if (lent_) take_pixels_back();
    put(to_pixels(x), to_pixels(y), shown(colour));
}

// Eight points a call, each cheap: whole twips floor to their pixel by an
// integer division, and a negative one lies off the drawing.
void drawing_surface::set_points(std::span<const std::int16_t> xs, std::span<const std::int16_t> ys, rgb colour) {
    if (lent_) take_pixels_back();
    const QRgb pixel = shown(colour);
    const std::size_t count = std::min(xs.size(), ys.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (xs[k] >= 0 && ys[k] >= 0) put(whole_to_pixels(xs[k]), whole_to_pixels(ys[k]), pixel);
    }
}

QImage drawing_surface::image() const {
    lent_ = true;
    return image_;
}

// A copy lent may still share the pixels: the first write after it draws
// into pixels of the surface's own, and the copy keeps what it was lent.
void drawing_surface::take_pixels_back() {
    pixels_ = image_.bits();  // which detaches them from a copy that still shares them
    lent_ = false;
}

void drawing_surface::changed(const QRect& r) {
    if (!asked_already(r)) ask(r.adjusted(-neighbourhood_px, -neighbourhood_px, neighbourhood_px, neighbourhood_px));
}

void drawing_surface::repaint_area(const QRect& area) {
    if (!asked_already(area)) ask(area);
}

bool drawing_surface::asked_already(const QRect& r) const {
    // Newest first: a ring's points come one after another, so the rectangle
    // the first of them asked for is nearly always the last one asked.
    for (std::size_t i = asked_count_; i-- > 0;) {
        const QRect& asked = asked_[i];
        if (r.left() >= asked.left() && r.right() <= asked.right() && r.top() >= asked.top() &&
            r.bottom() <= asked.bottom()) {
            return true;
        }
    }
    return false;
}

void drawing_surface::ask(const QRect& r) {
    if (asked_count_ < asked_.size()) asked_[asked_count_++] = r;
    update(r);
}

void drawing_surface::add_block(const QRect& area) {
    items_.push_back({area, nullptr});
    update(area);
}

void drawing_surface::add_sprite(const arena_sprite& sprite) { items_.push_back({{}, &sprite}); }

void drawing_surface::add_label(label_widget& label) {
    if (label.hand_drawing_to_parent()) {
        labels_.push_back(&label);
        const bool hidden = label.isHidden();
        label.setParent(labels_layer_);  // which hides it, as any new parent does
        if (!hidden) label.show();
    }
    update(label.drawn_area());
}

// Where the surface is being painted, as Qt's painter would find it: the
// picture its painting is redirected to (the window's frame, or the
// picture of a widget rendered), at the offset the redirection names; or,
// rendered with a painter of someone else's, where that painter paints.
std::optional<raster_frame> drawing_surface::frame_being_painted() const {
    if (QPainter* shared = sharedPainter()) return raster_frame_of(*shared);
    QPoint offset;
    QPaintDevice* const device = redirected(&offset);
    return device ? raster_frame_of(device, -offset) : std::nullopt;
}

// The drawing's exposed rows copied straight into the frame being painted:
// the raster engine's own copy sets up anew for each rectangle, dear for the
// few small ones of a frame (docs/performance.md).
void drawing_surface::copy_rows(const raster_frame& into, const QRegion& exposed) const {
    const QRect inside = into.area.intersected(image_.rect());
    const uchar* from_pixels = image_.constBits();
    const qsizetype from_stride = image_.bytesPerLine();
    for (const QRect& part : exposed) {
        const QRect r = part.intersected(inside);
        if (r.isEmpty()) continue;
        const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
        const uchar* from = from_pixels + r.top() * from_stride + r.left() * qsizetype{sizeof(QRgb)};
        for (int y = r.top(); y <= r.bottom(); ++y, from += from_stride)
            std::memcpy(into.row(y) + r.left(), from, bytes);
    }
}

// A frame that shows only the drawing and the labels' copied glyphs begins
// no painter: only a block, a sprite's picture, a glyph blended anew or a
// frame of other pixels than the surface's (a scaled screen) asks for one.
// (A block filled into the frame by hand saved a third of a percent of a
// beat: the painter's fill is the one way blocks are drawn.)
void drawing_surface::paintEvent(QPaintEvent* event) {
    asked_count_ = 0;
    const QRegion& exposed = event->region();
    lazy_painter painter(this, frame_being_painted());
    if (painter.frame()) {
        copy_rows(*painter.frame(), exposed);
    } else {
        for (const QRect& part : exposed) {
            for (int top = part.top(); top <= part.bottom(); top += band_rows) {
                const QRect band(part.left(), top, part.width(), std::min(band_rows, part.bottom() + 1 - top));
                painter.get().drawImage(band, image_, band);
            }
        }
    }
    // What lies outside the exposed region is passed over. The region's
    // bounds are tried first, by hand: most of the blocks and labels lie far
    // from a frame's few small rectangles. Then, where the region is of a
    // few rectangles, each of them by hand; the region's own test is a call.
    const QRect bounds = exposed.boundingRect();
    constexpr int most_parts = 8;
    QRect parts[most_parts];
    int part_count = 0;
    for (const QRect& part : exposed) {
        if (part_count == most_parts) {
            part_count = -1;
            break;
        }
        parts[part_count++] = part;
    }
    const auto meets = [&](const QRect& r) {
        if (!rects_meet(r, bounds)) return false;
        if (part_count < 0) return exposed.intersects(r);
        return std::any_of(parts, parts + part_count, [&](const QRect& part) { return rects_meet(r, part); });
    };
    for (const item& each : items_) {
        if (each.sprite) {
            const QRect area = each.sprite->area();
            if (meets(area) && !each.sprite->picture().isNull())
                painter.get().drawPixmap(area.topLeft(), each.sprite->shown_picture(high_contrast_));
        } else if (meets(each.block)) {
            painter.get().fillRect(each.block, Qt::black);
        }
    }
    // The labels are children: their text goes over everything the surface draws.
    for (label_widget* label : labels_) {
        if (meets(label->drawn_area()) && label->isVisibleTo(this)) label->draw(painter, exposed, back_);
    }
}

}  // namespace platform::qt
