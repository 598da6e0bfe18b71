// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game.h"

#include <functional>
#include <string>

#include "app/layout.h"
#include "app/menu_items.h"
#include "core/arena.h"
#include "core/bullet_flight.h"
#include "core/enemy_roaming.h"
#include "core/enemy_sprites.h"
#include "core/player_control.h"
#include "core/spoken_text.h"

namespace app {

// Sets up the window's controls and menus and leads keys, menu clicks and timer events to the
// rules in core. The constructor's order matters: the controls and menu items come first, because
// the context is made from references to the controls and the kept choices need items to tick;
// set_up runs last, on a finished game. The menu is driven by the menu_entries table: build_menus
// makes an item from each row, and the lookups by name or item go back through the same rows.
game::game(platform::window& window, platform::program& program, platform::random_source& random,
           platform::settings* store)
    : window_(window), program_(program), random_(random), pictures_(program.directory()), kept_(store) {
    build_controls();
    build_menus();
    take_kept_choices();
    hear_by(nullptr);
    context_ = std::make_unique<core::context>(core::context{state, *Image1, enemy, *Label1, Label2, *Label3, *Label5,
                                                             window_.drawing(), random_, program_, pictures_, *this});
    // key_down dereferences context_, so the handler is handed over only once that exists.
    window_.on_key_down([this](std::int16_t key, std::int16_t shift) { key_down(key, shift); });
    set_up();  // the Initialize event
}

void game::build_controls() {
    // Added in the order they stack: the drawing lies under every control, the
    // blocks under the sprites, the labels on top.
    for (const auto& b : layout::blocks) window_.add_block(b.left, b.top, b.width, b.height);
    Image1 = &window_.add_sprite(false);
    for (auto& e : enemy) e = &window_.add_sprite(true);
    Label1 = &window_.add_label(layout::label1(state));
    for (int i = 0; i < 3; ++i) Label2[i] = &window_.add_label(layout::label2(i, state));
    Label3 = &window_.add_label(layout::label3());
    Label4 = &window_.add_label(layout::label4());
    Label5 = &window_.add_label(layout::label5(state, enemy));
    Label4->set_caption_for(*Label5);

    Timer1 = &window_.add_timer(core::timer1_interval, [this] { timer1(); });
    // Timers 2, 5 and 6 are added with interval 0, which fire_timer takes to mean stopped; they
    // need an interval before they run.
    Timer2 = &window_.add_timer(0, [this] { timer2(); });
    Timer3 = &window_.add_timer(core::timer3_interval, [this] { timer3(); });
    Timer4 = &window_.add_timer(core::timer4_interval, [this] { timer4(); });
    Timer5 = &window_.add_timer(0, [this] { timer5(); });
    Timer6 = &window_.add_timer(0, [this] { timer6(); });

    help_form = &window_.add_form(layout::help_form());
    about_form = &window_.add_form(layout::about_form());
}

void game::build_menus() {
    for (const menu_entry& e : menu_entries) {
        // The parent's member is read while the table is being walked, so a parent's row has to
        // come before those of its children; in the other order it would still be null here.
        platform::menu_item* parent = e.parent ? this->*e.parent : nullptr;
        std::function<void()> on_click;
        if (e.is_hit_point_item()) {
            // The size before this item is added is the item's own place: the first gets 0, the
            // second 1. It is captured by value, as the vector goes on growing.
            on_click = [this, index = hit_point_items.size()] { click_hit_point(index); };
        } else if (e.click) {
            on_click = [this, click = e.click] { (this->*click)(); };
        }
        platform::menu_item& added =
            window_.add_menu_item(parent, std::string(e.caption), std::string(e.shortcut), on_click);
        if (e.is_hit_point_item()) {
            hit_point_items.push_back(&added);
        } else {
            // A row that is no hit-point item must name a member here, since item, unlike parent
            // and click, is used without a null test.
            this->*e.item = &added;
        }
    }
    // While it is disabled, click("...") with its name does nothing either, as click asks the item
    // first.
    pause->set_enabled(false);
    // What a screen reader makes of them: the hit points one choice, Pause on or off.
    for (platform::menu_item* item : hit_point_items) item->set_kind(platform::item_kind::choice);
    pause->set_kind(platform::item_kind::toggle);
    for (platform::menu_item* item : {speed_normal, speed_slower, speed_slowest}) {
        item->set_kind(platform::item_kind::choice);
    }
    pause_when_left->set_kind(platform::item_kind::toggle);
    sound_on->set_kind(platform::item_kind::toggle);
    high_contrast->set_kind(platform::item_kind::toggle);
    for (platform::menu_item* item : {volume_loud, volume_medium, volume_soft}) {
        item->set_kind(platform::item_kind::choice);
    }
}

// Needs build_menus to have run, and hit_point_index to number the rows in the order they were
// pushed there; otherwise it would give the wrong item or read past the vector's end.
platform::menu_item* game::item_of(const menu_entry& row) const {
    return row.is_hit_point_item() ? hit_point_items[hit_point_index(row)] : this->*row.item;
}

platform::menu_item* game::item_named(std::string_view name) const {
    const menu_entry* e = menu_entry_named(name);
    return e ? item_of(*e) : nullptr;
}

std::string_view game::name_of(const platform::menu_item* item) const {
    for (const menu_entry& e : menu_entries) {
        if (item_of(e) == item) return e.script_name;
    }
    return {};
}

void game::click(std::string_view name) {
    const menu_entry* e = menu_entry_named(name);
    // The null test comes first because the other two go through e. A row that only opens a
    // submenu has nothing to run, and a disabled item is left alone as in the real menu.
    if (!e || !e->clickable() || !item_of(*e)->enabled()) return;
    if (e->is_hit_point_item()) {
        click_hit_point(hit_point_index(*e));
    } else {
        (this->*e->click)();
    }
}

int game::ticked_hit_points() const {
    for (const menu_entry& e : menu_entries) {
        // Rows are asked in table order, so the first ticked one decides.
        if (e.is_hit_point_item() && item_of(e)->checked()) return e.hit_points;
    }
    return 3;
}

void game::fire_timer(int n) {
    platform::timer* const timers[] = {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6};
    // The range test must come before the lookup, which it keeps inside the array: n = 6 reads
    // timers[5], while 0 or 7 returns at once. A stopped timer gets no event.
    if (n < 1 || n > 6 || timers[n - 1]->interval() == 0) return;
    switch (n) {
        case 1: timer1(); break;
        case 2: timer2(); break;
        case 3: timer3(); break;
        case 4: timer4(); break;
        case 5: timer5(); break;
        // After the range test only 6 can arrive here.
        default: timer6(); break;
    }
}

void game::key_down(std::int16_t key, std::int16_t /*shift: arrows with Shift act as bare arrows*/) {
    core::key_down(*context_, key);
}

// Opened, a text window is read out once: it opens without the focus, which
// stays with the game, so a screen reader would not read it by itself.
void game::click_thisgame() {
    // Returning while the window is open keeps a second click from having the text read out again.
    if (help_form->visible()) return;
    help_form->show();
    window_.announce(core::form_spoken(layout::help_form()));
}

void game::click_about() {
    if (about_form->visible()) return;
    about_form->show();
    window_.announce(core::form_spoken(layout::about_form()));
}

void game::click_keys() { window_.choose_keys(); }

// The window's timers and fire_timer both come through these handlers, so an event fired by number
// runs the same rules as one fired by the clock.
void game::timer1() { core::timer1(*context_); }
void game::timer2() { core::timer2(*context_); }
void game::timer3() { core::timer3(*context_); }
void game::timer4() { core::timer4(*context_); }
void game::timer5() { core::timer5(*context_); }
void game::timer6() { core::timer6(*context_); }

}  // namespace app
