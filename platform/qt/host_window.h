// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's window that hosts the game's controls: a fixed-size tool
// window with a menu bar whose client area is the drawing surface with every
// control on it. It owns the clock of the six timers. It receives Qt's key
// presses, menu clicks and heartbeats and only delivers them, through one
// gate; what a key or a click does is decided by app::game's handlers.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QMainWindow>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt/destroyed_window.h"
#include "platform/qt/event_gate.h"
#include "platform/qt/heartbeat.h"
#include "platform/qt/picture_files.h"

class QMenu;

namespace platform::qt {

class arena_sprite;
class drawing_surface;
class menu_action;

struct window_layout {
    const char* caption;
    float client_width;  // twips
    float client_height;
    float screen_left;  // where the window stands, twips
    float screen_top;
    picture_rules pictures;
};

class host_window : public QMainWindow, public platform::window {
public:
    explicit host_window(const window_layout& design);
    ~host_window() override;

    platform::surface& drawing() override;
    platform::sprite& add_sprite(bool builtin_picture) override;
    platform::label& add_label(const label_layout& design) override;
    void add_block(float left, float top, float width, float height) override;
    platform::menu_item& add_menu_item(platform::menu_item* parent, const std::string& caption,
                                       const std::string& shortcut, std::function<void()> on_click) override;
    platform::timer& add_timer(int interval_ms, std::function<void()> on_timer) override;
    platform::form& add_form(const form_layout& design) override;
    void on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) override;
    int ask_yes_no(const std::string& prompt, const std::string& title) override;

    // What the program's end does once its windows are hidden: by default the
    // application quits with status 0.
    void on_program_end(std::function<void()> action) { on_end_ = std::move(action); }
    // Shows the window with the keyboard focus and starts the heartbeat.
    void start();

    // For recording and playing back games: each heartbeat is counted as
    // exactly 1/64 s rather than timed, and none passes while the clock is
    // held, as in the headless game, so that a recorded game replays alike.
    void count_beats() { counted_ = true; }
    // Each heartbeat runs on_heartbeat (through the gate, not while the clock
    // is held) instead of the clock; it calls beat_once() for the beats it wants.
    void drive_heartbeats(std::function<void()> on_heartbeat);
    void beat_once();
    // Every box from now on shows for a moment, then answers itself so.
    void answer_boxes_with(int answer) { box_answer_ = answer; }
    // The player only watches: keys and menu clicks do nothing but end the
    // program (Escape, Ctrl+X, Exit), as the close button does.
    void watch_only(const platform::menu_item& exit_item) { exit_item_ = &exit_item; }
    event_gate& gate() { return gate_; }
    drawing_surface& surface_widget() { return *surface_; }
    // The reader of the sprites' pictures, which the window's icon shares.
    picture_files& pictures() { return pictures_; }
    // The menu item with this caption (without '&'), for tests.
    QAction* find_action(const QString& caption) const;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void key_press(QKeyEvent* e);
    bool is_menu_shortcut(const QKeyEvent* e) const;
    // The clock is held while the box is open and while the window is
    // minimised: a game nobody can see or answer does not go on.
    void hold_clock();
    void heartbeat_at(clock::nanoseconds t);

    event_gate gate_;
    platform::clock clock_;
    heartbeat heartbeat_;
    picture_files pictures_;
    drawing_surface* surface_ = nullptr;
    std::vector<std::unique_ptr<arena_sprite>> sprites_;
    std::vector<std::unique_ptr<menu_action>> items_;
    std::vector<QMenu*> item_menus_;  // beside items_: the menu an item opens, or null
    std::function<void(std::int16_t, std::int16_t)> key_handler_;
    std::function<void()> on_end_ = [] { QCoreApplication::exit(0); };
    std::optional<destroyed_window> destroyed_;
    bool box_open_ = false;
    bool minimised_ = false;
    bool counted_ = false;
    long long beats_ = 0;  // counted
    std::function<void()> driver_;
    int box_answer_ = 0;                              // boxes answer themselves with it, unless 0
    const platform::menu_item* exit_item_ = nullptr;  // watching only, unless null
};

}  // namespace platform::qt
