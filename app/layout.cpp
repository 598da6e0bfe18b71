#include "app/layout.h"

namespace app::layout {

namespace {

using platform::font_spec;
using platform::label_spec;
using platform::text_align;

const font_spec position_font{"Lucida Console", 9.75F, true, false};
const font_spec hit_point_font{"Lucida Console", 8.25F, true, false};
const font_spec capture_font{"Terminal", 6.0F, true, false};
const font_spec help_font{"Tahoma", 9.0F, true, false};

label_spec position_label(float left, float top, text_align align) {
    return label_spec{left, top, 150, 195, align, position_font, ""};
}

label_spec help_line(float top, float width, const char* text) {
    return label_spec{120, top, width, 210, text_align::left, help_font, text};
}

}  // namespace

label_spec label1() { return position_label(384, 256, text_align::left); }

label_spec label2(int i) {
    switch (i) {
        case 0: return position_label(3968, 4224, text_align::right);
        case 1: return position_label(3968, 256, text_align::right);
        default: return position_label(384, 4224, text_align::left);
    }
}

label_spec label3() { return label_spec{512, 64, 135, 165, text_align::left, hit_point_font, ""}; }

label_spec label4() {
    return label_spec{4200, 600, 720, 120, text_align::left, capture_font, "captured"};
}

label_spec label5() { return label_spec{4530, 795, 90, 120, text_align::centre, capture_font, ""}; }

platform::form_spec help_form() {
    return platform::form_spec{"Help",
                               3585,
                               1470,
                               {help_line(240, 2640, "Use the arrow keys to move."),
                                help_line(480, 1230, "Space to fire."),
                                help_line(720, 3315, "Escape key or Ctrl + X to Exit game."),
                                help_line(960, 2580, "Ctrl + P to pause the game.")}};
}

platform::form_spec about_form() {
    // ZORBLAT and GAME are centred on the window's middle (1852 twips); THE sits a little left of it.
    return platform::form_spec{
        "about",
        3705,
        2640,
        {label_spec{1417, 683, 750, 360, text_align::left, font_spec{"Small Fonts", 15.75F, false, true},
                    "THE"},
         label_spec{577, 1058, 2550, 525, text_align::centre,
                    font_spec{"Tempus Sans ITC", 20.25F, true, false}, "ZORBLAT"},
         label_spec{1297, 1523, 1110, 435, text_align::centre,
                    font_spec{"MS Sans Serif", 18.0F, true, false}, "GAME"}}};
}

}  // namespace app::layout
