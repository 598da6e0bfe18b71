// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The persistent drawing under every control, and the arena's <canvas>. The
// drawing is a picture in memory of the client area, one RGBA quadruple a
// pixel; lines and points change its pixels and mark them to be painted.
// Each of the page's beats paints the marked rectangles only: the drawing's
// pixels copied to the canvas, then the blocks and the sprites over them in
// the order they were added, clipped to the rectangle.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform::web {

struct pixel_rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool intersects(const pixel_rect& r) const;
    bool contains(const pixel_rect& r) const;
    pixel_rect united(const pixel_rect& r) const;
};

// What a sprite shows: one of the page's pictures (page_library.js numbers
// them), or none.
inline constexpr int no_picture = -1;

class canvas_surface final : public platform::surface {
public:
    canvas_surface(int width_px, int height_px);
    void clear() override;
    void set_back_color(rgb colour) override;
    void line(float x1, float y1, float x2, float y2, rgb colour) override;
    void set_point(float x, float y, rgb colour) override;

    // Shows every colour as the look has it from now on, the drawing made so
    // far repainted once in it.
    void set_high_contrast(bool on);

    void add_block(const pixel_rect& area);
    // Drawn over what was added before; the picture and area outlive the surface's painting.
    void add_sprite(const int& picture, const pixel_rect& area);
    // Pixels to paint again at the next beat.
    void changed(const pixel_rect& r);
    // Paints every rectangle marked since the last frame.
    void paint();

private:
    void put(int x, int y, rgb colour);

    struct item {
        pixel_rect block;
        const int* picture = nullptr;  // null: a block
        const pixel_rect* area = nullptr;
    };
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    rgb back_{};
    bool high_contrast_ = false;
    std::vector<item> items_;
    // A bullet's step changes sixteen pixels close together: the first asks
    // for its neighbourhood and the rest find it asked for already. Past a
    // few rectangles the frame paints their union.
    std::array<pixel_rect, 16> asked_{};
    std::size_t asked_count_ = 0;
};

}  // namespace platform::web
