// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player_control.h"

#include "core/arena.h"
#include "core/firing.h"
#include "core/label_text.h"
#include "core/picture_paths.h"
#include "core/player_collision.h"
#include "core/sample.h"
#include "core/sprite_moves.h"

namespace core {

void key_down(context& c, std::int16_t key) {
    auto& s = c.state;
    if (s.player_move_request != 0) return;  // a pending step swallows every key, Escape too
    s.prev_key = s.cur_key;
    s.cur_key = key;
    if (s.prev_key == s.cur_key) {
        // Holds for Space as well: timer2 then runs movenow, and its selectgraph call fires the
        // bullet.
        s.player_move_request = 1;
    } else {
        selectgraph(c);
    }
}

// Mirrors timer4 for the player: the first tick after a step only clears player_moved, later ones
// animate. Since selectgraph acts on the last key, an idle tick after Space tries to fire again,
// which launch drops while the bullet flies.
void timer1(context& c) {
    auto& s = c.state;
    if (s.player_moved == 0) {
        selectgraph(c);
    } else if (s.player_move_request == 0) {
        s.player_moved = 0;
    }
}

void timer2(context& c) {
    if (c.state.player_move_request == 1) {
        movenow(c);
        // Cleared only after movenow returns, so key_down ignores keys until the step and its
        // checks are done.
        c.state.player_move_request = 0;
    }
}

void movenow(context& c) {
    auto& s = c.state;
    auto& sprite = c.Image1;
    // Saved before the step, because collision puts the sprite back to these values when the new
    // place is not allowed.
    s.player_prev_top = sample(sprite.top());
    s.player_prev_left = sample(sprite.left());
    step_along(sprite, arrow_direction(s.cur_key));
    collision(c);
    selectgraph(c);
    // Tells timer1 to skip its next idle frame, as selectgraph has just changed the picture.
    s.player_moved = flag_true;
    c.Label1.set_caption(position_text(sprite));
}

void selectgraph(context& c) {
    auto& s = c.state;
    // The toggle flips on every call, whoever makes it and whatever the key.
    const int frame = next_frame(s.player_frame_toggle);
    // Zero means the key is no arrow. The picture and player_facing then stay as they were, so a
    // shot follows the last arrow pressed.
    if (const auto facing = arrow_direction(s.cur_key)) {
        c.Image1.load_picture(c.pictures.of(who::player, facing, frame));
        s.player_facing = facing;
    } else if (s.cur_key == vk_space) {
        bulletactivate(c);
    } else if (s.cur_key == vk_escape) {
        c.program.end();
    }
}

}  // namespace core
