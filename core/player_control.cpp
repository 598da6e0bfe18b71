#include "core/player_control.h"

#include "core/arena.h"
#include "core/firing.h"
#include "core/label_text.h"
#include "core/pictures.h"
#include "core/player_collision.h"
#include "core/sample.h"

namespace core {

void key_down(context& c, std::int16_t key) {
    auto& s = c.state;
    if (s.player_move_request != 0) return;  // a pending step swallows every key, Escape too
    s.prev_key = s.cur_key;
    s.cur_key = key;
    if (s.prev_key == s.cur_key) {
        s.player_move_request = 1;
    } else {
        selectgraph(c);
    }
}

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
        c.state.player_move_request = 0;
    }
}

void movenow(context& c) {
    auto& s = c.state;
    auto& sprite = c.Image1;
    s.player_prev_top = sample(sprite.top());
    s.player_prev_left = sample(sprite.left());
    switch (s.cur_key) {
        case vk_up: sprite.set_top(sprite.top() - step); break;
        case vk_down: sprite.set_top(sprite.top() + step); break;
        case vk_left: sprite.set_left(sprite.left() - step); break;
        case vk_right: sprite.set_left(sprite.left() + step); break;
        default: break;
    }
    collision(c);
    selectgraph(c);
    s.player_moved = flag_true;
    c.Label1.set_caption(position_text(sprite));
}

namespace {

void show_facing(context& c, std::int16_t facing, int frame) {
    c.Image1.load_picture(c.pictures.of(who::player, facing, frame));
    c.state.player_facing = facing;
}

}  // namespace

void selectgraph(context& c) {
    auto& s = c.state;
    // The toggle flips on every call, whoever makes it and whatever the key.
    int frame = 1;
    if (s.player_frame_toggle == 0) {
        frame = 2;
        s.player_frame_toggle = flag_true;
    } else {
        s.player_frame_toggle = flag_false;
    }
    switch (s.cur_key) {
        case vk_up: show_facing(c, dir_up, frame); break;
        case vk_down: show_facing(c, dir_down, frame); break;
        case vk_left: show_facing(c, dir_left, frame); break;
        case vk_right: show_facing(c, dir_right, frame); break;
        case vk_space: bulletactivate(c); break;
        case vk_escape: c.program.end();
        default: break;
    }
}

}  // namespace core
