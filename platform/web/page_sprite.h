// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sprite: one of the page's pictures at a float twip position, drawn at
// floor(twips / 15) by the canvas surface, over the drawing and the blocks.
// Its pictures are the page's, decoded by the browser from the game's GIF
// files before the game starts (page_library.js): a load finds the picture
// of that file's name among them, at once, as the rules need: a fetch would
// answer only later. The page's files do not change under it; a reload of
// the page reads them anew.

#include <string>
#include <unordered_map>

#include "platform/platform.h"
#include "platform/web/canvas_surface.h"

namespace platform::web {

class page_sprite final : public platform::sprite {
public:
    // picture: no_picture, or one of the page's to start with; every picture is side_px square.
    page_sprite(canvas_surface& surface, int picture, int side_px);
    float left() const override { return left_; }
    float top() const override { return top_; }
    void set_left(float twips) override;
    void set_top(float twips) override;
    float width() const override { return side_twips_; }
    float height() const override { return side_twips_; }
    // A file the page has no picture of leaves the picture as it was.
    void load_picture(const std::string& path) override;

private:
    void place();

    canvas_surface& surface_;
    int picture_;
    float left_ = 0;
    float top_ = 0;
    float side_twips_;
    pixel_rect area_;
    // The page's picture of each path asked for: a load builds no string and calls no script.
    std::unordered_map<std::string, int> known_;
};

}  // namespace platform::web
