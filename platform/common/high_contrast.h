// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-contrast look: the arena on white, where its teal ground left the
// labels' black text at 3:1 and the dark sprites and blocks barely apart from
// it. The game draws in its own colours as ever; a front end shows each as
// this look's, chosen once per colour, so that what the rules draw (and a
// trace records) stays the same. The frame's blue (8.6:1 on white), the
// black blocks and text (21:1) keep their colours; of the pictures, only the
// player's body green changes (picture_colour), since at 2.4:1 on white it
// fell short of the 3:1 a shape needs.

#include "platform/platform.h"

namespace platform {

inline constexpr rgb game_ground{0, 100, 100};  // the arena's own ground
inline constexpr rgb high_contrast_ground{255, 255, 255};
inline constexpr rgb game_bullet{255, 255, 255};  // a bullet's ring
inline constexpr rgb high_contrast_bullet{0, 0, 0};

constexpr bool same(rgb a, rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

// How a colour the game draws shows in the look.
constexpr rgb shown_colour(rgb drawn, bool high_contrast) {
    if (!high_contrast) return drawn;
    if (same(drawn, game_ground)) return high_contrast_ground;
    if (same(drawn, game_bullet)) return high_contrast_bullet;
    return drawn;
}

inline constexpr rgb player_body{0x40, 0xC0, 0x40};
inline constexpr rgb high_contrast_player_body{0x20, 0x80, 0x20};  // 5.0:1 on white

// A picture's pixel as shown in the look: only its exact colour is changed,
// never a blend, so that the pixel art stays as crisp as it was drawn.
constexpr rgb picture_colour(rgb drawn, bool high_contrast) {
    if (high_contrast && same(drawn, player_body)) return high_contrast_player_body;
    return drawn;
}

// A colour as shown in one look, as it shows in the other: what a surface
// already drawn is repainted by when the look changes.
constexpr rgb changed_look(rgb shown, bool to_high_contrast) {
    if (to_high_contrast) return shown_colour(shown, true);
    if (same(shown, high_contrast_ground)) return game_ground;
    if (same(shown, high_contrast_bullet)) return game_bullet;
    return shown;
}

}  // namespace platform
