// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window in a web page: the arena on a <canvas>, the labels as DOM
// text over it, the menu bar and the two panels as HTML, the end-of-game box
// as a modal <dialog>. It owns the clock of the six timers and delivers keys,
// menu clicks and heartbeats to the game through one gate, as the Qt window
// does; page_library.js is the browser's side of every call.
//
// The heartbeat is counted, never timed: each one is exactly 1/64 s of the
// clock and none passes while the clock is held (the box open, the tab
// hidden), so that the game the page records replays headless alike.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/common/beat_count.h"
#include "platform/common/event_gate.h"
#include "platform/platform.h"
#include "platform/web/canvas_surface.h"
#include "platform/web/page_announcer.h"
#include "platform/web/page_keys.h"

namespace platform::web {

class page_sprite;
class dom_label;
class page_menu_item;
class page_panel;

struct window_layout {
    const char* caption;
    float client_width;  // twips
    float client_height;
    picture_rules pictures;
    // The file name of every picture the game shows: the page reads and
    // decodes them all before the window is built.
    std::vector<std::string> picture_names;
};

class page_window final : public platform::window {
public:
    explicit page_window(const window_layout& design);
    ~page_window() override;
    page_window(const page_window&) = delete;
    page_window& operator=(const page_window&) = delete;

    platform::surface& drawing() override { return surface_; }
    platform::sprite& add_sprite(bool builtin_picture) override;
    platform::label& add_label(const label_layout& design) override;
    void add_block(float left, float top, float width, float height) override;
    platform::menu_item& add_menu_item(platform::menu_item* parent, const std::string& caption,
                                       const std::string& shortcut, std::function<void()> on_click) override;
    platform::timer& add_timer(int interval_ms, std::function<void()> on_timer) override;
    platform::form& add_form(const form_layout& design) override;
    void on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) override;
    // Waits, the page running on, until the <dialog> is answered.
    int ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) override;
    // Through the page's live region, once the event under way is over.
    void announce(const std::string& words) override { announcer_.say(words); }
    void set_beats_per_second(int beats) override;
    // The document's title: the tab's and the window list's.
    void set_title(const std::string& title) override;
    // The page losing the keyboard (its window's blur) is leaving.
    void click_when_left(platform::menu_item* item) override;
    // The page's Keys panel (keys_panel.js, page_keys), over the arena.
    void choose_keys() override;
    bool set_high_contrast(std::optional<bool> chosen) override;
    // The player's keys as the page's settings keep them.
    void use_keys(platform::settings& store) { keys_.use(store); }
    // The page's Bests panel (bests_panel.js) over the arena, the game
    // waiting as while the box is open: show fills and opens it.
    void show_bests() override;
    void use_bests(std::function<void()> show) { show_bests_ = std::move(show); }
    // The panel closed: the game goes on.
    void bests_closed();

    // Runs set-up and the like through the gate: an end of the program inside it ends the page.
    void deliver(const std::function<void()>& handler);
    // What the program's end does before the page shows its closing line:
    // the recording is finished there.
    void on_program_end(std::function<void()> action) { on_end_ = std::move(action); }
    // Called by the program's end: nothing more reaches the game.
    void end();
    // Paints the first frame; the page's timers start the heartbeat and the painting.
    void start();

    // The player only watches (a recording plays), as on the desktop: keys
    // and menu clicks never reach the game, and only the ways out end the
    // page at any moment, box or not: the keys given (with no modifier), the
    // exit item and its shortcut, the box's close button.
    void watch_only(std::vector<std::int16_t> ending_keys, const platform::menu_item& exit_item);
    bool watching() const { return exit_item_ != nullptr; }
    // While watching, every box from now on shows for after_ms, then answers itself so.
    void answer_boxes_with(int answer, int after_ms) {
        box_answer_ = answer;
        box_shown_ms_ = after_ms;
    }

    // From the page: the key's name and the same upper-cased, and its place
    // (null for one of no place, as a device's action is), and whether it is an auto-repeat.
    void key_down(std::string_view name, std::string_view upper, std::int16_t shift, const key_place* place,
                  bool auto_repeat);
    // A key pressed while the box is open: the answer it gives (answer_yes or
    // answer_no), or 0 for none. Tab moves the dialog's focus; Space answers
    // as the button focused (no_focused: No) would.
    int box_key(std::int16_t key, bool with_shortcut_modifier, bool auto_repeat, bool no_focused);
    void menu_click(int item);
    void heartbeat();
    void set_hidden(bool hidden);
    void left();
    void paint();
    long long beats() const { return beats_.beats(); }

private:
    bool ends_watching(std::int16_t key, bool with_modifier) const;
    void hold_clock() { clock_.hold(box_open_ || keys_.is_open() || bests_open_ || hidden_); }

    platform::clock clock_;
    canvas_surface surface_;
    picture_rules pictures_;
    page_announcer announcer_;
    std::vector<std::unique_ptr<page_sprite>> sprites_;
    std::vector<std::unique_ptr<dom_label>> labels_;
    std::vector<std::unique_ptr<page_menu_item>> items_;
    std::vector<std::unique_ptr<page_panel>> panels_;
    std::function<void(std::int16_t, std::int16_t)> key_handler_;
    std::function<void()> on_end_;
    std::function<void()> show_bests_;
    bool bests_open_ = false;
    const page_menu_item* left_item_ = nullptr;
    std::vector<std::int16_t> ending_keys_;
    const page_menu_item* exit_item_ = nullptr;  // set while watching
    int box_answer_ = answer_yes;
    int box_shown_ms_ = 0;
    event_gate gate_;
    bool box_open_ = false;
    double box_opened_ms_ = 0;  // on the page's clock
    bool hidden_ = false;
    beat_count beats_;
    page_keys keys_;
};

}  // namespace platform::web
