// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/session.h"

namespace replay {

session::session() : game(window, program, random) {}

// Gives null for any other name. The click case of run uses the result without a test, so a click
// event must carry one of these seven names.
platform::menu_item* session::item(const std::string& name) {
    if (name == "one") return game.one;
    if (name == "two") return game.two;
    if (name == "three") return game.three;
    if (name == "pause") return game.pause;
    if (name == "exit") return game.exit_;
    if (name == "thisgame") return game.thisgame;
    if (name == "about") return game.about;
    return nullptr;
}

// Three is the answer when neither of the first two is checked, so it is never read from its own
// item.
int session::chosen_hit_points() const {
    if (game.one->checked()) return 1;
    if (game.two->checked()) return 2;
    return 3;
}

// Turns the two exceptions a handler may throw into outcomes. Anything else thrown passes through
// to the caller, which is how a violation raised in after_handler reaches soak.
outcome session::run(const event& e) {
    try {
        switch (e.kind) {
            case event_kind::random:
                // New values join behind those still queued, so several random lines in a row add
                // up.
                random.queue.insert(random.queue.end(), e.values.begin(), e.values.end());
                break;
            case event_kind::key: window.key(static_cast<std::int16_t>(e.number), 0); break;
            case event_kind::timer: {
                // Once, if it runs; its due time is left alone.
                platform::timer* const timers[] = {game.Timer1, game.Timer2, game.Timer3,
                                                   game.Timer4, game.Timer5, game.Timer6};
                // A zero interval means the timer is off: the event does nothing, skips
                // after_handler too, and still counts as ran. Numbers run from 1 to 6, so timer 1
                // is index 0 in both arrays, which must keep the same order.
                if (timers[e.number - 1]->interval() == 0) break;
                void (app::game::*const handlers[])() = {&app::game::timer1, &app::game::timer2,
                                                         &app::game::timer3, &app::game::timer4,
                                                         &app::game::timer5, &app::game::timer6};
                (game.*handlers[e.number - 1])();
                // The handler was called directly and not through the window, so the hook has to
                // be called here for the checks to see this event as well.
                if (window.after_handler) window.after_handler();
                break;
            }
            case event_kind::tick: window.beat(); break;
            case event_kind::click: static_cast<fake::menu_item*>(item(e.name))->click(); break;
            case event_kind::answer:
                window.answer = e.name == "yes" ? platform::answer_yes : platform::answer_no;
                break;
        }
    } catch (const platform::program_ended&) {
        return outcome::ended;
    } catch (const fake::random_exhausted&) {
        return outcome::random_exhausted;
    }
    return outcome::ran;
}

}  // namespace replay
