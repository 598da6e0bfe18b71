// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/firing.h"

#include "core/arena.h"
#include "core/sample.h"

namespace core {

namespace {

// Puts the bullet at the middle of the shooter's facing edge.
void launch(bullet_state& b, const platform::sprite& shooter, std::int16_t direction) {
    // Tested before anything is written, so a bullet in flight keeps its course when its shooter
    // turns and fires again.
    if (b.active != 0) return;
    b.direction = direction;
    const float l = shooter.left();
    const float t = shooter.top();
    const float w = shooter.width();
    const float h = shooter.height();
    switch (direction) {
        case dir_up:
            // A shooter 480 twips wide at left 960, top 480 launches upwards from x = 960 + 240 =
            // 1200, y = 480.
            b.x = sample(l + w / 2);
            b.y = sample(t);
            break;
        case dir_down:
            b.x = sample(l + w / 2);
            b.y = sample(t + h);
            break;
        case dir_left:
            b.x = sample(l);
            b.y = sample(t + h / 2);
            break;
        case dir_right:
            b.x = sample(l + w);
            b.y = sample(t + h / 2);
            break;
        default: break;
    }
    // The hit checks ignore a bullet without this flag; park clears it on a hit, which lets the
    // shooter launch again.
    b.active = flag_true;
}

}  // namespace

// Takes player_facing rather than the current key, which is Space when selectgraph calls this; the
// facing still holds the last arrow direction.
void bulletactivate(context& c) { launch(c.state.bullets[player_bullet], c.Image1, c.state.player_facing); }

void ai_bulletactivate(context& c, std::int16_t i) {
    launch(c.state.bullets[i], *c.enemy[i], c.state.enemies[i].direction);
}

}  // namespace core
