// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up: the arena and the state of a new game. It runs as the window's
// Initialize event and again for every new game, and changes nothing but what
// is written here: timers, menu states, enemy pictures, Label4 and every other
// field of the state are kept.

#include "app/game.h"
#include "core/arena.h"
#include "core/label_text.h"
#include "core/picture_paths.h"

namespace app {

namespace {

void draw_line(platform::surface& s, float x1, float y1, float x2, float y2) {
    s.line(x1, y1, x2, y2, core::line_colour);
}

}  // namespace

void game::set_up() {
    ++games_set_up;
    auto& s = window_.drawing();
    s.clear();
    s.set_back_color(core::background_colour);
    help_form->hide();
    about_form->hide();
    Image1->load_picture(pictures_.of(core::who::player, core::dir_down, 1));
    Image1->set_left(core::player_start_left);
    Image1->set_top(core::player_start_top);
    for (int i = 0; i < 3; ++i) {
        enemy[i]->set_top(core::enemy_starts[i].top);
        enemy[i]->set_left(core::enemy_starts[i].left);
    }
    Label1->set_caption(core::position_text(*Image1));
    for (int i = 0; i < 3; ++i) {
        Label2[i]->set_caption(core::position_text(*enemy[i]));
        state.enemies[i].direction = core::dir_down;
        state.enemies[i].alive = core::flag_true;
    }
    state.cur_key = core::vk_down;
    state.player_facing = core::dir_down;
    state.captured_count = 0;
    user_gethitpoint();
    Label3->set_caption(core::hit_point_text(state.hit_points));
    Label5->set_caption(core::captured_text(state.captured_count));
    for (auto& b : state.bullets) b.active = core::flag_false;

    constexpr float cell_left = core::capture_cell_left;
    constexpr float cell_right = core::capture_cell_right;
    constexpr float cell = core::capture_cell_size;
    for (const float v : core::capture_cell_tops) {
        draw_line(s, cell_left, v, cell_right, v);
        draw_line(s, cell_left, v, cell_left, v + cell);
        draw_line(s, cell_left, v + cell, cell_right, v + cell);
        draw_line(s, cell_right, v, cell_right, v + cell);
    }
    constexpr float lo = core::frame_low;
    constexpr float hi = core::frame_high;
    draw_line(s, lo, lo, lo, hi);
    draw_line(s, lo, lo, hi, lo);
    draw_line(s, lo, hi, hi, hi);
    draw_line(s, hi, lo, hi, hi);

    state.blocks = core::block_cells();
}

void game::user_gethitpoint() { state.hit_points = static_cast<std::int16_t>(ticked_hit_points()); }

}  // namespace app
