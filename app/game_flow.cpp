// SPDX-License-Identifier: GPL-3.0-or-later
// Starting, pausing and leaving the game, and the end-of-game box. The flow
// state lives in the controls: pause enabled (a game was started) and ticked
// (paused), the ticked hit-point item, and the four game timers' intervals.

#include "app/game.h"
#include "core/arena.h"
#include "core/spoken_text.h"

namespace app {

void game::resume_game(std::int16_t paused) {
    const bool run = paused == core::flag_true;
    Timer2->set_interval(run ? core::timer2_interval : 0);
    Timer3->set_interval(run ? core::timer3_interval : 0);
    Timer5->set_interval(run ? core::timer5_interval : 0);
    Timer6->set_interval(run ? core::timer6_interval : 0);
}

void game::start_now() {
    pause->set_enabled(true);
    resume_game(core::flag_true);
}

void game::choose_hit_points(platform::menu_item& item, platform::menu_item& first_other,
                             platform::menu_item& second_other) {
    if (!pause->enabled()) start_now();
    if (item.checked()) return;
    item.set_checked(true);
    first_other.set_checked(false);
    second_other.set_checked(false);
    // Runs the game timers even when pause stays ticked: a new game always runs.
    resume_game(core::flag_true);
    set_up();
    window_.announce(core::new_game_spoken(state.hit_points));
}

void game::click_one() { choose_hit_points(*one, *two, *three); }
void game::click_two() { choose_hit_points(*two, *one, *three); }
void game::click_three() { choose_hit_points(*three, *two, *one); }

void game::click_pause() {
    if (pause->checked()) {
        pause->set_checked(false);
        resume_game(core::flag_true);
    } else {
        pause->set_checked(true);
        resume_game(core::flag_false);
    }
    window_.announce(core::pause_spoken(pause->checked()));
}

void game::click_exit() { program_.end(); }

void game::game_end(std::int16_t winner) {
    const char* title = winner == core::flag_true ? " [YOU WON!] " : " {YOU LOSE} ";
    if (window_.ask_yes_no("Do you want to play again?", title) == platform::answer_yes) {
        set_up();  // timers and menu stay: the new game goes on in the same flow state
        window_.announce(core::new_game_spoken(state.hit_points));
    } else {
        program_.end();
    }
}

}  // namespace app
