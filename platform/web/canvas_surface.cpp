// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/canvas_surface.h"

#include <algorithm>
#include <cstdlib>

#include "platform/common/high_contrast.h"
#include "platform/common/units.h"
#include "platform/web/page_library.h"

namespace platform::web {

namespace {
// A bullet's ring is 3 x 3 pixels and moves one pixel a step: the old and the
// new ring lie within 2 pixels of any one of their points.
constexpr int neighbourhood_px = 3;
}  // namespace

// The comparisons are strict, so rectangles that only share an edge do not meet, and an empty one
// meets nothing.
bool pixel_rect::intersects(const pixel_rect& r) const {
    return !empty() && !r.empty() && left < r.left + r.width && r.left < left + width && top < r.top + r.height &&
           r.top < top + height;
}

// Edges may coincide: a rectangle contains itself.
bool pixel_rect::contains(const pixel_rect& r) const {
    return r.left >= left && r.top >= top && r.left + r.width <= left + width && r.top + r.height <= top + height;
}

// An empty side is left out, or its corner would stretch the result. {2, 2, 3, 3} with {10, 4, 1,
// 1} gives {2, 2, 9, 3}.
pixel_rect pixel_rect::united(const pixel_rect& r) const {
    if (empty()) return r;
    if (r.empty()) return *this;
    const int l = std::min(left, r.left);
    const int t = std::min(top, r.top);
    return {l, t, std::max(left + width, r.left + r.width) - l, std::max(top + height, r.top + r.height) - t};
}

canvas_surface::canvas_surface(int width_px, int height_px)
    : width_(width_px), height_(height_px), pixels_(static_cast<std::size_t>(width_px * height_px) * 4) {
    // Filled before it is handed over, since the fresh vector is all zero, alpha included. The
    // page gets the address of pixels_ only here, so the vector must never be resized.
    clear();
    zorblat_canvas(width_, height_, pixels_.data());
}

void canvas_surface::set_high_contrast(bool on) {
    if (on == high_contrast_) return;
    high_contrast_ = on;
    // The pixels hold colours as shown, and those asked for are not kept, so what is already drawn
    // is converted in place. back_ stays as it was given, and clear() converts it at each use.
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const rgb shown = platform::changed_look({pixels_[i], pixels_[i + 1], pixels_[i + 2]}, on);
        pixels_[i] = shown.red;
        pixels_[i + 1] = shown.green;
        pixels_[i + 2] = shown.blue;
    }
    changed({0, 0, width_, height_});
}

void canvas_surface::clear() {
    const rgb back = platform::shown_colour(back_, high_contrast_);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = back.red;
        pixels_[i + 1] = back.green;
        pixels_[i + 2] = back.blue;
        // The one place alpha is written; the other writers leave it at 255.
        pixels_[i + 3] = 255;
    }
    changed({0, 0, width_, height_});
}

// Takes effect by filling the whole drawing, so lines and points made before are lost; blocks and
// sprites stay.
void canvas_surface::set_back_color(rgb colour) {
    back_ = colour;
    clear();
}

// Points off the canvas are dropped, which lets line() walk beyond its edges. Nothing is marked
// here: the caller calls changed().
void canvas_surface::put(int x, int y, rgb drawn) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const rgb colour = platform::shown_colour(drawn, high_contrast_);
    // Four bytes a pixel, row by row: on a canvas 100 wide, (3, 2) starts at (2 * 100 + 3) * 4 =
    // 812.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    pixels_[at] = colour.red;
    pixels_[at + 1] = colour.green;
    pixels_[at + 2] = colour.blue;
}

// Solid, one pixel wide, both ends drawn: Bresenham's walk from end to end.
void canvas_surface::line(float x1, float y1, float x2, float y2, rgb colour) {
    int x = to_pixels(x1);
    int y = to_pixels(y1);
    const int to_x = to_pixels(x2);
    const int to_y = to_pixels(y2);
    const int dx = std::abs(to_x - x);
    const int dy = -std::abs(to_y - y);
    const int step_x = x < to_x ? 1 : -1;
    const int step_y = y < to_y ? 1 : -1;
    // Taken before the walk, which moves x and y.
    const pixel_rect span{std::min(x, to_x), std::min(y, to_y), dx + 1, -dy + 1};
    int error = dx + dy;
    while (true) {
        put(x, y, colour);
        if (x == to_x && y == to_y) break;
        // Both tests use the error as it stood before either step, so one turn can move both ways.
        // From (0, 0) to (3, 1) the error starts at 2 and the walk draws (0, 0), (1, 0), (2, 1),
        // (3, 1).
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += step_x;
        }
        if (twice <= dx) {
            error += dx;
            y += step_y;
        }
    }
    changed(span);
}

void canvas_surface::set_point(float x, float y, rgb colour) {
    const int px = to_pixels(x);
    const int py = to_pixels(y);
    // put() would drop the point too, but changed() would still ask for a repaint.
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return;
    put(px, py, colour);
    changed({px, py, 1, 1});
}

void canvas_surface::add_block(const pixel_rect& area) {
    items_.push_back({area, nullptr, nullptr});
    changed(area);
}

// Only the addresses are kept, and paint() reads through them, so a sprite moves or changes
// picture without a call here. Whoever changes it must mark the old and the new place with
// changed().
void canvas_surface::add_sprite(const int& picture, const pixel_rect& area) {
    items_.push_back({{}, &picture, &area});
    changed(area);
}

void canvas_surface::changed(const pixel_rect& r) {
    for (std::size_t i = 0; i < asked_count_; ++i) {
        // The bare rectangle is tested, but the widened one is stored: a point at (10, 10) stores
        // {7, 7, 7, 7}, which then answers for points from 7 to 13 both ways.
        if (asked_[i].contains(r)) return;
    }
    const pixel_rect around{r.left - neighbourhood_px, r.top - neighbourhood_px, r.width + 2 * neighbourhood_px,
                            r.height + 2 * neighbourhood_px};
    if (asked_count_ < asked_.size()) {
        asked_[asked_count_++] = around;
    } else {
        // With every slot taken, the last one grows to cover the newcomer, so no change is lost,
        // at the price of painting more.
        asked_[asked_.size() - 1] = asked_[asked_.size() - 1].united(around);
    }
}

void canvas_surface::paint() {
    const pixel_rect whole{0, 0, width_, height_};
    for (std::size_t i = 0; i < asked_count_; ++i) {
        const pixel_rect& asked = asked_[i];
        // Clipped to the canvas: the copy of the drawing's pixels takes no rectangle beyond it.
        const int left = std::max(asked.left, 0);
        const int top = std::max(asked.top, 0);
        // {-3, -3, 7, 7} becomes {0, 0, 4, 4}. A rectangle wholly outside ends with no width or
        // height, and the test below skips it.
        const pixel_rect r{left, top, std::min(asked.left + asked.width, width_) - left,
                           std::min(asked.top + asked.height, height_) - top};
        if (!r.intersects(whole)) continue;
        zorblat_paint_begin(r.left, r.top, r.width, r.height);
        for (const item& each : items_) {
            if (!each.picture) {
                if (each.block.intersects(r))
                    zorblat_paint_block(each.block.left, each.block.top, each.block.width, each.block.height);
            } else if (*each.picture != no_picture && each.area->intersects(r)) {
                zorblat_paint_picture(*each.picture, each.area->left, each.area->top);
            }
        }
        zorblat_paint_end();
    }
    // The slots keep their old values; only the count says which are in use.
    asked_count_ = 0;
}

}  // namespace platform::web
