// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's layout and its two text windows, in twips.

#include <array>

#include "core/game_state.h"
#include "platform/platform.h"

namespace app::layout {

inline constexpr const char* caption = "zorblat";
inline constexpr float client_width = 5085;
inline constexpr float client_height = 4485;
// Where the client area's top-left corner stands on the screen.
inline constexpr float screen_left = 300;
inline constexpr float screen_top = 825;

struct box {
    float left;
    float top;
    float width;
    float height;
};
// Text1 .. Text9, one black box in the lower-right quarter of each cell.
// Text1 is 480 square, the others 495, as the window was laid out.
inline constexpr std::array<box, 9> blocks{{{1024, 1024, 480, 480},
                                            {2048, 1024, 495, 495},
                                            {3072, 1024, 495, 495},
                                            {1024, 2048, 495, 495},
                                            {2048, 2048, 495, 495},
                                            {3072, 2048, 495, 495},
                                            {1024, 3072, 495, 495},
                                            {2048, 3072, 495, 495},
                                            {3072, 3072, 495, 495}}};

// The positions and the count are heard from the state as it stands when a
// screen reader asks: which way the player faces, whether an enemy was
// captured and which one the latest capture took.
platform::label_layout label1(const core::game_state& state);
platform::label_layout label2(int i, const core::game_state& state);
platform::label_layout label3();
platform::label_layout label4();
platform::label_layout label5(const core::game_state& state, const std::array<platform::sprite*, 3>& enemies);
platform::form_layout help_form();
platform::form_layout about_form();

}  // namespace app::layout
