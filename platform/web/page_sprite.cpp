// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_sprite.h"

#include "platform/common/units.h"
#include "platform/web/page_library.h"

namespace platform::web {

page_sprite::page_sprite(canvas_surface& surface, int picture, int side_px)
    : surface_(surface), picture_(picture), side_twips_(to_twips(side_px)), area_{0, 0, side_px, side_px} {
    surface_.add_sprite(picture_, area_);
}

void page_sprite::set_left(float twips) {
    left_ = twips;
    place();
}

void page_sprite::set_top(float twips) {
    top_ = twips;
    place();
}

// Only a move to another pixel repaints, one rectangle around where it was and where it is.
void page_sprite::place() {
    const pixel_rect moved{to_pixels(left_), to_pixels(top_), area_.width, area_.height};
    if (moved.left == area_.left && moved.top == area_.top) return;
    surface_.changed(moved.united(area_));
    area_ = moved;
}

void page_sprite::load_picture(const std::string& path) {
    auto [found, made] = known_.try_emplace(path, no_picture);
    if (made) found->second = zorblat_picture(path.c_str());
    // A file missing from the page is asked for again: the page says so once.
    if (found->second == no_picture) {
        known_.erase(found);
        return;
    }
    if (found->second == picture_) return;
    picture_ = found->second;
    surface_.changed(area_);
}

}  // namespace platform::web
