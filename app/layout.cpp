// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/layout.h"

namespace app::layout {

namespace {

using platform::font_choice;
using platform::label_layout;
using platform::text_align;

const font_choice position_font{"Lucida Console", 9.75F, true, false};
const font_choice hit_point_font{"Lucida Console", 8.25F, true, false};
const font_choice capture_font{"Terminal", 6.0F, true, false};
const font_choice help_font{"Tahoma", 9.0F, true, false};

label_layout position_label(float left, float top, text_align align) {
    return label_layout{left, top, 150, 195, align, position_font, ""};
}

label_layout help_line(float top, float width, const char* text) {
    return label_layout{120, top, width, 210, text_align::left, help_font, text};
}

}  // namespace

label_layout label1() { return position_label(384, 256, text_align::left); }

label_layout label2(int i) {
    switch (i) {
        case 0: return position_label(3968, 4224, text_align::right);
        case 1: return position_label(3968, 256, text_align::right);
        default: return position_label(384, 4224, text_align::left);
    }
}

label_layout label3() { return label_layout{512, 64, 135, 165, text_align::left, hit_point_font, ""}; }

label_layout label4() { return label_layout{4200, 600, 720, 120, text_align::left, capture_font, "captured"}; }

label_layout label5() { return label_layout{4530, 795, 90, 120, text_align::centre, capture_font, ""}; }

platform::form_layout help_form() {
    return platform::form_layout{
        "Help",
        3585,
        1470,
        {help_line(240, 2640, "Use the arrow keys to move."), help_line(480, 1230, "Space to fire."),
         help_line(720, 3315, "Escape key or Ctrl + X to Exit game."),
         help_line(960, 2580, "Ctrl + P to pause the game.")}};
}

platform::form_layout about_form() {
    // ZORBLAT and GAME are centred on the window's middle (1852 twips); THE sits a little left of it.
    return platform::form_layout{
        "about",
        3705,
        2640,
        {label_layout{1417, 683, 750, 360, text_align::left, font_choice{"Small Fonts", 15.75F, false, true}, "THE"},
         label_layout{577, 1058, 2550, 525, text_align::centre, font_choice{"Tempus Sans ITC", 20.25F, true, false},
                      "ZORBLAT"},
         label_layout{1297, 1523, 1110, 435, text_align::centre, font_choice{"MS Sans Serif", 18.0F, true, false},
                      "GAME"}}};
}

}  // namespace app::layout
