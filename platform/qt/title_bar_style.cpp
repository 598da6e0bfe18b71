// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/title_bar_style.h"

namespace platform::qt {

namespace {

bool is_dark(const QColor& c) { return c.lightness() < 128; }

}  // namespace

title_bar_style title_bar_style_for(const desktop_look& look, const QPalette& palette) {
    title_bar_style style;
    // The dark bars each desktop draws: Adwaita's dark header bar, Breeze
    // Dark's title bar.
    QColor dark_background(0x30, 0x30, 0x30);
    QColor dark_text(0xff, 0xff, 0xff);
    switch (look.kind) {
        case desktop_kind::gnome:
            style.height = 37;
            style.close_size = 24;
            break;
        case desktop_kind::kde:
            style.height = 30;
            style.close_size = 20;
            style.alignment = look.alignment;
            style.bold = false;
            dark_background = QColor(49, 54, 59);
            dark_text = QColor(252, 252, 252);
            break;
        case desktop_kind::other: break;
    }
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    if (look.title_background && look.title_text) {
        style.background = *look.title_background;
        style.text = *look.title_text;
    } else if (look.prefers_dark && !is_dark(window)) {
        style.background = dark_background;
        style.text = dark_text;
    } else {
        // A shade apart from the window, so that the bar reads as one.
        style.background = is_dark(window) ? window.lighter(125) : window.darker(108);
        style.text = palette.color(QPalette::Active, QPalette::WindowText);
    }
    return style;
}

}  // namespace platform::qt
