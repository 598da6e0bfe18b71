// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/replay_session.h"

namespace replay {

// The game is built on the session's own three fakes, which the header declares before it, so they
// exist first and are destroyed after it.
session::session() : game(window, program, random) {}

platform::menu_item* session::item(const std::string& name) { return game.item_named(name); }

int session::chosen_hit_points() const { return game.ticked_hit_points(); }

outcome session::run(const event& e) {
    try {
        switch (e.kind) {
            // Added behind values not yet drawn, so a script may supply them well ahead of the
            // event that draws them.
            case event_kind::random: random.queue.insert(random.queue.end(), e.values.begin(), e.values.end()); break;
            case event_kind::key: window.key(static_cast<std::int16_t>(e.number), 0); break;
            case event_kind::timer:
                game.fire_timer(e.number);  // once, if it runs; its due time is left alone
                // The timer was fired on the game directly, not through the window, so the
                // window's hook is run here.
                if (window.after_handler) window.after_handler();
                break;
            case event_kind::tick: window.beat(); break;
            case event_kind::click: static_cast<fake::menu_item*>(item(e.name))->click(); break;
            case event_kind::answer:
                window.answer = e.name == "yes" ? platform::answer_yes : platform::answer_no;
                break;
        }
    } catch (const platform::program_ended&) {
        // The exception cut the handler short; whatever it had already changed stays changed.
        return outcome::ended;
    } catch (const fake::random_exhausted&) {
        return outcome::random_exhausted;
    }
    return outcome::ran;
}

}  // namespace replay
