#pragma once
// The persistent drawing under every control: a picture of the client area in
// logical pixels. Drawing touches only the pixels it changes and repaints only
// their rectangle; painting copies the exposed part.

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
    // Marks pixels changed since the last paint. One growing rectangle rather
    // than a region of single pixels: Qt then paints and sends one rectangle.
    void changed(const QRect& r);

    QImage image_;
    QRgb back_ = qRgb(0, 0, 0);
    QRect dirty_;
};

}  // namespace platform::qt
