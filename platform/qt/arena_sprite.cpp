// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/arena_sprite.h"

#include "platform/common/units.h"
#include "platform/qt/drawing_surface.h"

namespace platform::qt {

arena_sprite::arena_sprite(drawing_surface& surface, picture_files& files, bool builtin_picture)
    : surface_(surface),
      files_(files),
      width_(to_twips(files.side_px())),
      height_(width_),
      area_(0, 0, files.side_px(), files.side_px()) {
    surface_.add_sprite(*this);
    if (builtin_picture) show_picture(files_.builtin());
}

void arena_sprite::set_left(float twips) {
    left_ = twips;
    place();
}

void arena_sprite::set_top(float twips) {
    top_ = twips;
    place();
}

// Only a move to another pixel repaints: a step undone within the same
// handler moves the picture back before anything is painted. A step of a
// pixel or two overlaps where the picture was: one rectangle around both
// is barely larger than the two, and reaches the X server as one picture
// rather than as the bands Qt would cut their union into.
void arena_sprite::place() {
    const QRect moved(to_pixels(left_), to_pixels(top_), area_.width(), area_.height());
    if (moved == area_) return;
    if (moved.intersects(area_)) {
        surface_.repaint_area(moved.united(area_));
    } else {
        surface_.repaint_area(area_);
        surface_.repaint_area(moved);
    }
    area_ = moved;
}

void arena_sprite::load_picture(const std::string& path) {
    if (auto picture = files_.read(path)) show_picture(*picture);
}

void arena_sprite::show_picture(const QPixmap& picture) {
    if (picture.cacheKey() == picture_.cacheKey()) return;  // the same picture: nothing to repaint
    picture_ = picture;
    width_ = to_twips(picture.width());
    height_ = to_twips(picture.height());
    if (area_.size() != picture.size()) {
        surface_.repaint_area(area_);
        area_.setSize(picture.size());
    }
    surface_.repaint_area(area_);
}

const QPixmap& arena_sprite::shown_picture(bool high_contrast) const {
    if (!high_contrast) return picture_;
    if (contrast_of_ != picture_.cacheKey()) {
        contrast_picture_ = files_.in_high_contrast(picture_);
        contrast_of_ = picture_.cacheKey();
    }
    return contrast_picture_;
}

}  // namespace platform::qt
