// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/layout.h"

#include "app/fonts.h"
#include "core/spoken_text.h"
#include "platform/common/translation.h"

namespace app::layout {

namespace {

using platform::label_layout;
using platform::text_align;

label_layout position_label(float left, float top, text_align align) {
    label_layout l{left, top, 150, 195, align, fonts::position, ""};
    l.role = platform::label_role::position;
    return l;
}

label_layout help_line(float top, float width, const char* text) {
    return label_layout{120, top, width, 210, text_align::left, fonts::help, text};
}

}  // namespace

label_layout label1(const core::game_state& state) {
    label_layout l = position_label(384, 256, text_align::left);
    l.spoken = [&state](std::string_view text) { return core::player_spoken(text, state.player_facing); };
    return l;
}

label_layout label2(int i, const core::game_state& state) {
    label_layout l = i == 0   ? position_label(3968, 4224, text_align::right)
                     : i == 1 ? position_label(3968, 256, text_align::right)
                              : position_label(384, 4224, text_align::left);
    l.spoken = [i, &state](std::string_view text) {
        return core::enemy_spoken(i, text, state.enemies[static_cast<std::size_t>(i)]);
    };
    return l;
}

// The hit points and the captures are heard as they change; the positions,
// which change with every step, only when asked for.
label_layout label3() {
    label_layout l{512, 64, 135, 165, text_align::left, fonts::hit_points, ""};
    l.spoken = core::hit_points_spoken;
    l.announced = true;
    l.role = platform::label_role::hit_points;
    return l;
}

label_layout label4() {
    label_layout l{4200, 600, 720, 120, text_align::left, fonts::capture,
                   //: Over the count of captured enemies, "0/3", in small letters on the arena: keep it short.
                   ZORBLAT_TEXT("label", "captured")};
    l.role = platform::label_role::heading;
    return l;
}

// Heard with its caption, "Captured 0 of 3", and after a capture as the
// enemy taken: "Enemy 2 captured, 2 left".
label_layout label5(const core::game_state& state, const std::array<platform::sprite*, 3>& enemies) {
    label_layout l{4530, 795, 90, 120, text_align::centre, fonts::capture, ""};
    l.spoken = [&state, &enemies](std::string_view text) {
        return core::captured_spoken(text, core::last_captured(state, enemies));
    };
    l.announced = true;
    l.role = platform::label_role::captured;
    return l;
}

platform::form_layout help_form() {
    return platform::form_layout{//: The caption of the window that Help > This game. opens.
                                 ZORBLAT_TEXT("window", "Help"),
                                 3585,
                                 1470,
                                 {//: Help's lines, one a line in a window of fixed size: each must fit on its line.
                                  help_line(240, 2640, ZORBLAT_TEXT("label", "Use the arrow keys to move.")),
                                  //: The space bar fires the player's bullet.
                                  help_line(480, 1230, ZORBLAT_TEXT("label", "Space to fire.")),
                                  //: Escape or Ctrl+X ends the program.
                                  help_line(720, 3315, ZORBLAT_TEXT("label", "Escape key or Ctrl + X to Exit game.")),
                                  help_line(960, 2580, ZORBLAT_TEXT("label", "Ctrl + P to pause the game."))}};
}

platform::form_layout about_form() {
    // ZORBLAT and GAME are centred on the window's middle (1852 twips); THE sits a little left of it.
    return platform::form_layout{
        //: The caption of the window that Help > About. opens, in small letters as the English has it.
        ZORBLAT_TEXT("window", "about"),
        3705,
        2640,
        {label_layout{1417, 683, 750, 360, text_align::left, fonts::about_the,
                      //: About's title is three lines: THE / ZORBLAT / GAME, in capitals. The game's name stays
                      //: ZORBLAT in every language; "THE" and "GAME" around it make the title, so they may change
                      //: place, or one be left empty, as the language's title reads.
                      ZORBLAT_TEXT("label", "THE")},
         label_layout{577, 1058, 2550, 525, text_align::centre, fonts::about_zorblat, "ZORBLAT"},
         label_layout{1297, 1523, 1110, 435, text_align::centre, fonts::about_game,
                      //: The last line of About's title, under ZORBLAT.
                      ZORBLAT_TEXT("label", "GAME")}}};
}

}  // namespace app::layout
