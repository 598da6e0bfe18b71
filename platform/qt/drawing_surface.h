// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The persistent drawing under every control: a picture of the client area in
// logical pixels. Drawing touches only the pixels it changes and repaints only
// their neighbourhood; painting copies the exposed part.

#include <array>

#include <QImage>
#include <QWidget>

#include "platform/platform.h"

namespace platform::qt {

class drawing_surface final : public QWidget, public platform::surface {
public:
    drawing_surface(QWidget* parent, int width_px, int height_px);
    void clear() override;
    void set_back_color(rgb colour) override;
    void line(float x1, float y1, float x2, float y2, rgb colour) override;
    void set_point(float x, float y, rgb colour) override;
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Asks for a repaint of changed pixels. A bullet's step changes sixteen
    // pixels within a few pixels of each other: the first asks for its whole
    // neighbourhood and the rest find it asked for already, so each bullet
    // costs one small rectangle a frame, and bullets far apart never merge
    // into one large one.
    void changed(const QRect& r);

    QImage image_;
    QRgb back_ = qRgb(0, 0, 0);
    std::array<QRect, 8> asked_;  // rectangles asked to be repainted since the last paint
    std::size_t asked_count_ = 0;
};

}  // namespace platform::qt
