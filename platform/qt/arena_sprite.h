// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sprite: a picture at a float twip position, drawn at floor(twips / 15)
// by the drawing surface in its own paint pass, over the drawing and the
// blocks. Not a widget of its own: every child widget makes each frame's
// repaint walk, clip and paint it, and the sprites move with every beat.

#include <QPixmap>
#include <QRect>

#include "platform/platform.h"
#include "platform/qt/picture_files.h"

namespace platform::qt {

class drawing_surface;

class arena_sprite final : public platform::sprite {
public:
    // Drawn by the surface from now on, over what was added to it before.
    arena_sprite(drawing_surface& surface, picture_files& files, bool builtin_picture);
    float left() const override { return left_; }
    float top() const override { return top_; }
    void set_left(float twips) override;
    void set_top(float twips) override;
    float width() const override { return width_; }
    float height() const override { return height_; }
    void load_picture(const std::string& path) override;
    const QPixmap& picture() const { return picture_; }
    // The picture in the look the surface shows.
    const QPixmap& shown_picture(bool high_contrast) const;
    // Where it is drawn, in the surface's pixels.
    QRect area() const { return area_; }

private:
    void show_picture(const QPixmap& picture);
    void place();

    drawing_surface& surface_;
    picture_files& files_;
    QPixmap picture_;
    // picture_ in the high-contrast look, made when that look first shows
    // it: a player who never chooses the look never pays for it.
    mutable QPixmap contrast_picture_;
    mutable qint64 contrast_of_ = 0;  // the cacheKey of the picture it was made of
    float left_ = 0;
    float top_ = 0;
    float width_;  // the pictures' size, until a picture gives its own
    float height_;
    QRect area_;  // after the size it starts from
};

}  // namespace platform::qt
