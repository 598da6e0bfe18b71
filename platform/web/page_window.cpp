// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_window.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/common/box_rule.h"
#include "platform/common/high_contrast.h"
#include "platform/common/key_names.h"
#include "platform/common/key_state.h"
#include "platform/common/translation.h"
#include "platform/common/units.h"
#include "platform/web/builtin_picture.h"
#include "platform/web/dom_label.h"
#include "platform/web/page_input.h"
#include "platform/web/page_library.h"
#include "platform/web/page_menu_item.h"
#include "platform/web/page_panel.h"
#include "platform/web/page_sprite.h"

namespace platform::web {

namespace {

page_window* the_window = nullptr;  // the page has one

EM_BOOL visibility_changed(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (the_window) the_window->set_hidden(e->hidden != 0);
    return EM_FALSE;
}

EM_BOOL window_blurred(int, const EmscriptenFocusEvent*, void*) {
    if (the_window) the_window->left();
    return EM_FALSE;
}

}  // namespace

namespace {
// A box's answer that is none: the watcher took a way out while it stood.
constexpr int box_left = -1;

std::string one_a_line(const std::vector<std::string>& names) {
    std::string lines;
    for (const auto& name : names) lines += name + '\n';
    return lines;
}
}  // namespace

page_window::page_window(const window_layout& design)
    : surface_(to_pixels(design.client_width), to_pixels(design.client_height)),
      pictures_(design.pictures),
      gate_([this] {
          if (on_end_) on_end_();
          zorblat_show_end();
      }) {
    the_window = this;
    zorblat_set_title(platform::translated("window", design.caption).c_str());
    zorblat_load_pictures(one_a_line(design.picture_names).c_str());
}

page_window::~page_window() { the_window = nullptr; }

platform::sprite& page_window::add_sprite(bool builtin_picture) {
    const int picture = builtin_picture ? builtin_enemy_picture(pictures_.builtin_xpm) : no_picture;
    sprites_.push_back(std::make_unique<page_sprite>(surface_, picture, pictures_.side_px));
    return *sprites_.back();
}

platform::label& page_window::add_label(const label_layout& design) {
    labels_.push_back(std::make_unique<dom_label>(static_cast<int>(labels_.size()), -1, design, announcer_));
    return *labels_.back();
}

void page_window::add_block(float left, float top, float width, float height) {
    surface_.add_block({to_pixels(left), to_pixels(top), to_pixels(width), to_pixels(height)});
}

platform::menu_item& page_window::add_menu_item(platform::menu_item* parent, const std::string& caption,
                                                const std::string& shortcut, std::function<void()> on_click) {
    int parent_id = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == parent) parent_id = static_cast<int>(i);
    }
    const int id = static_cast<int>(items_.size());
    const bool opens_menu = !on_click;  // an item without a click of its own opens a menu
    items_.push_back(std::make_unique<page_menu_item>(id, std::move(on_click)));
    zorblat_add_menu(id, parent_id, platform::translated("menu", caption).c_str(), shortcut.c_str(),
                     opens_menu ? 1 : 0);
    return *items_.back();
}

platform::timer& page_window::add_timer(int interval_ms, std::function<void()> on_timer) {
    return clock_.add(interval_ms, std::move(on_timer));
}

platform::form& page_window::add_form(const form_layout& design) {
    const int id = static_cast<int>(panels_.size());
    zorblat_add_panel(id, platform::translated("window", design.caption).c_str(), to_pixels(design.width),
                      to_pixels(design.height));
    for (const auto& l : design.labels) {
        labels_.push_back(std::make_unique<dom_label>(static_cast<int>(labels_.size()), id, l, announcer_));
    }
    panels_.push_back(std::make_unique<page_panel>(id));
    return *panels_.back();
}

void page_window::on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) {
    key_handler_ = std::move(handler);
}

int page_window::ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) {
    // The clock is held and the gate shut: no timer fires, no key or click
    // reaches the game, so no second box can open. The drawing goes on
    // being painted: the game's last moves show behind the box.
    gate_.close(true);
    box_open_ = true;
    hold_clock();
    paint();
    // What led to the end (the last hit, the last capture) is heard before the box.
    announcer_.flush();
    box_opened_ms_ = emscripten_get_now();
    // The title in brackets is the game's look in every language; the question is the player's.
    const int answer = zorblat_ask(platform::translated("box", prompt).c_str(), title.c_str(), spoken_title.c_str(),
                                   answer_yes, answer_no, watching() ? box_shown_ms_ : 0, box_answer_, box_left);
    box_open_ = false;
    hold_clock();
    gate_.close(false);
    if (answer == box_left) {
        // Nothing of the game runs on: the event that opened the box ends with the page.
        end();
        zorblat_unwind();
    }
    return answer == answer_yes ? answer_yes : answer_no;
}

void page_window::watch_only(std::vector<std::int16_t> ending_keys, const platform::menu_item& exit_item) {
    ending_keys_ = std::move(ending_keys);
    exit_item_ = static_cast<const page_menu_item*>(&exit_item);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == exit_item_) zorblat_watch_only(static_cast<int>(i));
    }
}

bool page_window::ends_watching(std::int16_t key, bool with_modifier) const {
    if (with_modifier) return false;
    for (const std::int16_t ending : ending_keys_) {
        if (ending == key) return true;
    }
    return false;
}

void page_window::choose_keys() {
    if (watching() || keys_.is_open() || bests_open_ || box_open_) return;
    // As while the box is open: the game waits for the player.
    gate_.close(true);
    keys_.open([this] {
        hold_clock();
        gate_.close(false);
    });
    hold_clock();
}

bool page_window::set_high_contrast(std::optional<bool> chosen) {
    const bool on = chosen.value_or(zorblat_desktop_high_contrast() != 0);
    const auto packed = [](rgb c) { return c.red << 16 | c.green << 8 | c.blue; };
    zorblat_set_high_contrast(on ? 1 : 0, packed(platform::player_body), packed(platform::high_contrast_player_body));
    surface_.set_high_contrast(on);
    return on;
}

void page_window::show_bests() {
    if (!show_bests_ || bests_open_ || keys_.is_open() || box_open_ || watching()) return;
    // As while the box is open: the game waits for the player.
    gate_.close(true);
    bests_open_ = true;
    hold_clock();
    show_bests_();
}

void page_window::bests_closed() {
    if (!bests_open_) return;
    bests_open_ = false;
    gate_.close(false);
    hold_clock();
}

void page_window::deliver(const std::function<void()>& handler) {
    // An event that is heard (a new game, a capture, a hit) may change what
    // the labels' words say beyond their captions (facing, captured): their
    // words are made anew then, not with every step.
    if (gate_.deliver(handler) && announcer_.flush()) {
        for (const auto& l : labels_) l->refresh_words();
    }
}

void page_window::end() { gate_.end(); }

void page_window::start() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibility_changed);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, window_blurred);
    EmscriptenVisibilityChangeEvent state{};
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) set_hidden(state.hidden != 0);
    //: The end-of-game box's answer (see the Qt window's).
    zorblat_box_words(platform::translated("box", ZORBLAT_TEXT("box", "&Yes")).c_str(),
                      platform::translated("box", ZORBLAT_TEXT("box", "&No")).c_str());
    paint();
    for (const auto& l : labels_) l->refresh_words();  // the first game's set-up is over
    zorblat_start();
}

void page_window::key_down(std::string_view name, std::string_view upper, std::int16_t shift, const key_place* place,
                           bool auto_repeat) {
    if (watching()) {
        // Shift alone is no modifier here, as on the desktop.
        if (ends_watching(key_by_name(name, upper), (shift & ~shift_state(true, false, false)) != 0)) end();
        return;
    }
    if (!key_handler_) return;
    std::int16_t key = key_by_name(name, upper);
    if (place && shift == 0) keys_.learn(*place, name, upper);
    if (const std::optional<device_action> action = keys_.action_at(place)) {
        if (*action == device_action::pause) {
            // Pause is its item's, through its shortcut, as a device's is.
            page_input().press(*action, auto_repeat);
            return;
        }
        // With the modifiers the player holds, as the key it stands for would be.
        key = key_for(*action).key;
    }
    deliver([&] { key_handler_(key, shift); });
}

int page_window::box_key(std::int16_t key, bool with_shortcut_modifier, bool auto_repeat, bool no_focused) {
    // While watching the recording answers; a key only ends the watching, or does nothing.
    if (watching()) return ends_watching(key, with_shortcut_modifier) ? box_left : 0;
    const auto ms_open = static_cast<long long>(emscripten_get_now() - box_opened_ms_);
    switch (answer_for(key, with_shortcut_modifier, auto_repeat, ms_open)) {
        case platform::box_key::yes: return answer_yes;
        case platform::box_key::no: return answer_no;
        case platform::box_key::press_focused: return no_focused ? answer_no : answer_yes;
        case platform::box_key::pass: zorblat_box_next_button(); break;
        case platform::box_key::ignore: break;
    }
    return 0;
}

void page_window::menu_click(int item) {
    if (item < 0 || item >= static_cast<int>(items_.size())) return;
    const page_menu_item& clicked = *items_[static_cast<std::size_t>(item)];
    if (watching()) {
        if (&clicked == exit_item_) end();
        return;
    }
    deliver([&] { clicked.click(); });
}

void page_window::heartbeat() {
    if (box_open_ || keys_.is_open() || bests_open_ || hidden_) return;  // held: no beat passes
    deliver([this] { clock_.beat(beats_.next()); });
}

void page_window::set_hidden(bool hidden) {
    hidden_ = hidden;
    hold_clock();
}

void page_window::set_beats_per_second(int beats) {
    if (beats > 0) zorblat_set_pace(1000.0 / beats);
}

void page_window::set_title(const std::string& title) {
    zorblat_set_title(platform::translated("window", title).c_str());
}

void page_window::click_when_left(platform::menu_item* item) { left_item_ = static_cast<const page_menu_item*>(item); }

void page_window::left() {
    if (watching() || !left_item_ || !left_item_->enabled() || left_item_->checked()) return;
    deliver([this] { left_item_->click(); });
}

void page_window::paint() { surface_.paint(); }

}  // namespace platform::web

extern "C" {
// From the page's keyboard: the key's name (KeyboardEvent.key) and the same
// upper-cased, its place (KeyboardEvent.code, empty for a key of no place),
// the modifiers held, and whether it is an auto-repeat.
EMSCRIPTEN_KEEPALIVE void zorblat_key(const char* key, const char* upper, const char* code, int shift, int control,
                                      int alt, int auto_repeat) {
    if (platform::web::the_window)
        platform::web::the_window->key_down(key, upper, platform::shift_state(shift != 0, control != 0, alt != 0),
                                            platform::place_of_code(code), auto_repeat != 0);
}
// A key pressed while the end-of-game dialog is open: the answer it gives, or 0.
EMSCRIPTEN_KEEPALIVE int zorblat_box_key(const char* key, const char* upper, int with_shortcut_modifier,
                                         int auto_repeat, int no_focused) {
    if (!platform::web::the_window) return 0;
    return platform::web::the_window->box_key(platform::key_by_name(key, upper), with_shortcut_modifier != 0,
                                              auto_repeat != 0, no_focused != 0);
}
// From the page's menus: the item the page numbered as it was added.
EMSCRIPTEN_KEEPALIVE void zorblat_menu_click(int item) {
    if (platform::web::the_window) platform::web::the_window->menu_click(item);
}
// One heartbeat of the page's 64 Hz timer.
EMSCRIPTEN_KEEPALIVE void zorblat_heartbeat() {
    if (platform::web::the_window) platform::web::the_window->heartbeat();
}
// At each of the page's beats, after the heartbeat if one ran: what changed since the last is painted.
EMSCRIPTEN_KEEPALIVE void zorblat_paint() {
    if (platform::web::the_window) platform::web::the_window->paint();
}
// The heartbeat's period in milliseconds, 1/64 s.
EMSCRIPTEN_KEEPALIVE double zorblat_beat_ms() { return static_cast<double>(platform::clock::beat_period) / 1e6; }
// How many heartbeats the game has had: for the page's timing.
EMSCRIPTEN_KEEPALIVE double zorblat_beats() {
    return platform::web::the_window ? static_cast<double>(platform::web::the_window->beats()) : 0;
}
}
