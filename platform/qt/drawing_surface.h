// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The persistent drawing under every control: a picture of the client area in
// logical pixels. Drawing touches only the pixels it changes and repaints only
// their neighbourhood; painting copies the exposed part. The blocks and the
// sprites are drawn over it in the same paint pass, in the order they were
// added, and the fixed-pitch labels' texts over all of it.

#include <array>
#include <optional>
#include <vector>

#include <QImage>
#include <QWidget>

#include "platform/platform.h"
#include "platform/qt/raster_frame.h"

namespace platform::qt {

class arena_sprite;
class label_widget;

class drawing_surface final : public QWidget, public platform::surface {
public:
    drawing_surface(QWidget* parent, int width_px, int height_px);
    // A black box, in pixels, drawn over the drawing.
    void add_block(const QRect& area);
    // Drawn over the drawing and what was added before; the sprite outlives it.
    void add_sprite(const arena_sprite& sprite);
    // A label on the surface whose text the surface draws from now on, if
    // the label can hand it over; the label outlives the surface's painting.
    void add_label(label_widget& label);
    // Pixels of the surface's own to paint again with the next frame: a
    // sprite's step and its new picture ask for the same pixels, and Qt
    // would add each to what the frame repaints.
    void repaint_area(const QRect& area);
    void clear() override;
    void set_back_color(rgb colour) override;
    void line(float x1, float y1, float x2, float y2, rgb colour) override;
    void set_point(float x, float y, rgb colour) override;
    void set_points(std::span<const std::int16_t> xs, std::span<const std::int16_t> ys, rgb colour) override;
    // Shows every colour as the look has it from now on, the drawing made so
    // far repainted once in it.
    void set_high_contrast(bool on);
    // A copy of the drawing as it is now, which keeps its pixels while the
    // surface goes on drawing.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Asks for a repaint of changed pixels. A bullet's step changes sixteen
    // pixels within a few pixels of each other: the first asks for its whole
    // neighbourhood and the rest find it asked for already, so each bullet
    // costs one small rectangle a frame, and bullets far apart never merge
    // into one large one.
    void changed(const QRect& r);
    // Whether r lies within a rectangle asked to be repainted since the last paint.
    bool asked_already(const QRect& r) const;
    void ask(const QRect& r);
    std::optional<raster_frame> frame_being_painted() const;
    void copy_rows(const raster_frame& into, const QRegion& exposed) const;
    void take_pixels_back();
    void put(int px, int py, QRgb pixel);

    // What is drawn over the drawing: a block (sprite null) or a sprite.
    struct item {
        QRect block;
        const arena_sprite* sprite = nullptr;
    };
    std::vector<item> items_;
    std::vector<label_widget*> labels_;
    QWidget* labels_layer_ = nullptr;  // the labels' parent from add_label() on
    QImage image_;
    int width_px_ = 0;  // the image's, kept for the bounds test of every point
    int height_px_ = 0;
    qsizetype stride_ = 0;  // bytes a row of the image, which keeps its size for life
    // The image's pixels, unless a copy was lent since they were last taken:
    // only a copy lent shares them, and a fill or a painter on shared pixels
    // makes pixels of its own.
    uchar* pixels_ = nullptr;
    mutable bool lent_ = false;
    QRgb shown(rgb colour) const;
    QRgb back_ = qRgb(0, 0, 0);
    rgb drawn_back_{};
    bool high_contrast_ = false;
    std::array<QRect, 8> asked_;  // rectangles asked to be repainted since the last paint
    std::size_t asked_count_ = 0;
};

}  // namespace platform::qt
