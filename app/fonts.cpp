// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fonts.h"

namespace app::fonts {

namespace {

using platform::font_choice;

font_choice fixed_pitch(const char* face, float points) {
    return font_choice{{face, "DejaVu Sans Mono", "Liberation Mono"}, true, points, true, false};
}

// Liberation Sans first: it has the metrics of the narrow faces the texts
// were sized for, where DejaVu Sans would overflow the help window.
font_choice sans(const char* face, float points, bool bold, bool italic) {
    return font_choice{{face, "Liberation Sans", "DejaVu Sans"}, false, points, bold, italic};
}

}  // namespace

const font_choice position = fixed_pitch("Lucida Console", 9.75F);
const font_choice hit_points = fixed_pitch("Lucida Console", 8.25F);
const font_choice capture = fixed_pitch("Terminal", 6.0F);
const font_choice help = sans("Tahoma", 9.0F, true, false);
const font_choice about_the = sans("Small Fonts", 15.75F, false, true);
const font_choice about_zorblat = sans("Tempus Sans ITC", 20.25F, true, false);
const font_choice about_game = sans("MS Sans Serif", 18.0F, true, false);

}  // namespace app::fonts
