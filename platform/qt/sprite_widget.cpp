// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/sprite_widget.h"

#include <QPainter>

#include "platform/qt/units.h"

namespace platform::qt {

// Keeps a sprite's position in float twips and derives the widget's whole pixels from it at each
// move, so small steps add up: ten of 4 twips reach pixel 2. Loading goes through the shared
// picture_files, which must outlive the sprite; a failed load changes nothing. A new picture sets
// the size, and update() leaves the drawing to paintEvent().
sprite_widget::sprite_widget(QWidget* parent, picture_files& files, bool builtin_picture)
    : QWidget(parent), files_(files) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(to_pixels(width_), to_pixels(height_));
    if (builtin_picture) show_picture(picture_files::builtin_enemy());
    move(0, 0);
}

void sprite_widget::set_left(float twips) {
    left_ = twips;
    move(to_pixels(left_), to_pixels(top_));
}

void sprite_widget::set_top(float twips) {
    top_ = twips;
    move(to_pixels(left_), to_pixels(top_));
}

void sprite_widget::load_picture(const std::string& path) {
    if (auto picture = files_.read(path)) show_picture(*picture);
}

void sprite_widget::show_picture(const QPixmap& picture) {
    // Copies of one pixmap share a cache key, so loading an unchanged file again stops here.
    if (picture.cacheKey() == picture_.cacheKey()) return;  // the same picture: nothing to repaint
    picture_ = picture;
    if (size() != picture.size()) resize(picture.size());
    // The reported size follows the picture: 32 pixels become 480 twips.
    width_ = to_twips(picture.width());
    height_ = to_twips(picture.height());
    update();
}

void sprite_widget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace platform::qt
