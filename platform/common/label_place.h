// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a label stands, in pixels: a left-aligned label keeps its Left, a
// right-aligned one its right edge, a centred one its middle, whatever the
// width of its text.

#include "platform/common/units.h"
#include "platform/platform.h"

namespace platform {

// The pixel the label's alignment keeps: its left, its right edge or its middle.
inline int label_anchor(const label_layout& design) {
    const int left = to_pixels(design.left);
    const int right = to_pixels(design.left + design.width);
    switch (design.align) {
        case text_align::right: return right;
        case text_align::centre: return (left + right) / 2;
        case text_align::left: break;
    }
    return left;
}

// The left of the label when its text is width_px wide.
inline int label_left(const label_layout& design, int width_px) {
    const int left = to_pixels(design.left);
    const int right = to_pixels(design.left + design.width);
    switch (design.align) {
        case text_align::right: return right - width_px;
        case text_align::centre: return (left + right - width_px) / 2;
        case text_align::left: break;
    }
    return left;
}

inline int label_top(const label_layout& design) { return to_pixels(design.top); }

}  // namespace platform
