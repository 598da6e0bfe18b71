// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/enemy_heading.h"

#include "core/arena.h"
#include "core/enemy_sprites.h"
#include "core/whole.h"

namespace core {

void ai_changedir(context& c, std::int16_t n, std::int16_t i) {
    auto& e = c.state.enemies[i];
    if (e.alive != flag_true) return;
    // The chance draw is taken even for n = 0, which always passes.
    if (whole(static_cast<float>(n) * c.random.next()) + 1 != 1) return;
    e.direction = static_cast<std::int16_t>(whole(4 * c.random.next()) + 1);
    ai_selectgraph(c, i);
}

}  // namespace core
