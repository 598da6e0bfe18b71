// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/enemy_sprites.h"

#include "core/arena.h"
#include "core/firing.h"
#include "core/line_of_sight.h"
#include "core/picture_paths.h"
#include "core/sprite_moves.h"

namespace core {

void timer4(context& c) {
    for (std::int16_t i = 0; i < 3; ++i) {
        auto& e = c.state.enemies[i];
        if (e.moved == 0) {
            ai_selectgraph(c, i);
        } else if (e.move_request == 0) {
            // The first tick with no step pending only clears the mark, so the idle animation
            // resumes one tick later.
            e.moved = 0;
        }
    }
}

void ai_selectgraph(context& c, std::int16_t i) {
    auto& e = c.state.enemies[i];
    const int frame = next_frame(e.frame_toggle);
    // A heading outside 1 to 4 leaves the old picture up, but the sight test below still runs.
    if (e.direction >= dir_up && e.direction <= dir_right) {
        c.enemy[i]->load_picture(c.pictures.of(who::enemy, e.direction, frame));
    }
    ai_usersight(c, i);
}

void ai_usersight(context& c, std::int16_t i) {
    const auto& me = *c.enemy[i];
    const auto& player = c.Image1;
    // At most one of the four ways can hold, so the bullet is asked for once.
    if (in_line_of_fire(me.left(), me.top(), c.state.enemies[i].direction, player.left(), player.top())) {
        // Asked for again at each new picture while the player stays straight ahead; the request
        // is dropped as long as bullet i flies.
        ai_bulletactivate(c, i);
    }
}

}  // namespace core
