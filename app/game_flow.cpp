// SPDX-License-Identifier: GPL-3.0-or-later
// Starting, pausing and leaving the game, and the end-of-game box. The flow
// state lives in the controls: pause enabled (a game was started) and ticked
// (paused), the ticked hit-point item, and the four game timers' intervals.

#include "app/game.h"
#include "core/arena.h"
#include "core/spoken_text.h"
#include "platform/common/translation.h"

namespace app {

void game::resume_game(std::int16_t run) {
    const bool running = run == core::flag_true;
    Timer2->set_interval(running ? core::timer2_interval : 0);
    Timer3->set_interval(running ? core::timer3_interval : 0);
    Timer5->set_interval(running ? core::timer5_interval : 0);
    Timer6->set_interval(running ? core::timer6_interval : 0);
}

void game::start_now() {
    pause->set_enabled(true);
    resume_game(core::flag_true);
}

void game::click_hit_point(std::size_t index) {
    if (!pause->enabled()) start_now();
    if (hit_point_items[index]->checked()) return;
    hit_point_items[index]->set_checked(true);
    // The others are unticked nearest first, of two as near the earlier
    // first: for 1, 2 then 3; for 2, 1 then 3; for 3, 2 then 1.
    const std::size_t count = hit_point_items.size();
    for (std::size_t distance = 1; distance < count; ++distance) {
        if (index >= distance) hit_point_items[index - distance]->set_checked(false);
        if (index + distance < count) hit_point_items[index + distance]->set_checked(false);
    }
    // Runs the game timers even when pause stays ticked: a new game always runs.
    resume_game(core::flag_true);
    set_up();
    window_.announce(core::new_game_spoken(state.hit_points));
    // Next run the menu offers it first.
    kept_.keep_hit_points(state.hit_points);
}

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
    const bool won = winner == core::flag_true;
    const char* title = won ? " [YOU WON!] " : " {YOU LOSE} ";
    //: The end-of-game box's question, under its title [YOU WON!] or {YOU LOSE}; answered Yes or No.
    if (window_.ask_yes_no(ZORBLAT_TEXT("box", "Do you want to play again?"), title, core::box_title_spoken(won)) ==
        platform::answer_yes) {
        set_up();  // timers and menu stay: the new game goes on in the same flow state
        window_.announce(core::new_game_spoken(state.hit_points));
    } else {
        program_.end();
    }
}

}  // namespace app
