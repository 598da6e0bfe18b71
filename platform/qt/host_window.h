// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's window that hosts the game's controls: a fixed-size window,
// one the desktop's window switcher lists, with a menu bar whose client area
// is the drawing surface with every control on it. It owns the clock of the six timers. It receives Qt's key
// presses, menu clicks and heartbeats and only delivers them, through one
// gate; what a key or a click does is decided by app::game's handlers.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QMainWindow>

#include "platform/clock.h"
#include "platform/common/key_choice.h"
#include "platform/common/event_gate.h"
#include "platform/platform.h"
#include "platform/qt/destroyed_window.h"
#include "platform/qt/exposure_watch.h"
#include "platform/qt/heartbeat.h"
#include "platform/qt/key_names.h"
#include "platform/qt/picture_files.h"

class QEventLoop;
class QMenu;
class QMessageBox;
class QPushButton;

namespace platform::qt {

class announcer;
class arena_sprite;
class drawing_surface;
class form_window;
class menu_action;
class own_title_bar;

// Qt's own title bar on Wayland, which the box keeps: the pixel size of its
// title, and how much wider than its title a window must be for the whole
// title to show.
inline constexpr int title_bar_text_px = 14;
inline constexpr int title_bar_room_px = 170;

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
    int ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) override;
    void announce(const std::string& words) override;
    // A slower game: the heartbeat comes less often, and the clock's time
    // runs slower by as much, so that a timed game keeps its beats' count.
    void set_beats_per_second(int beats) override;
    // Also the own title bar's, which follows the window's title.
    void set_title(const std::string& title) override;
    // The application losing the keyboard to another program's window
    // (Qt's application state no longer active) is leaving; Help, About and
    // the box are windows of the application.
    void click_when_left(platform::menu_item* item) override;
    // Runs what use_keys gave, with the clock held and the gate shut.
    void choose_keys() override;
    bool set_high_contrast(std::optional<bool> chosen) override;
    void show_bests() override;

    // The player's keys: a key at a place they name reaches the game as its
    // action's key. choose lets the player change them (the Keys window) and
    // saves what was chosen; it runs while the game waits.
    void use_keys(const platform::key_choice& keys, std::function<void()> choose) {
        keys_ = &keys;
        choose_keys_ = std::move(choose);
    }
    // The Bests window: show runs it while the game waits.
    void use_bests(std::function<void()> show) { show_bests_ = std::move(show); }
    // What the layout prints on the keys pressed so far.
    key_names& names() { return names_; }

    // What the program's end does once its windows are hidden: by default the
    // application quits with status 0.
    void on_program_end(std::function<void()> action) { on_end_ = std::move(action); }
    // Shows the window with the keyboard focus and starts the heartbeat.
    void start();

    // Every box from now on shows for after_ms, then answers itself so.
    void answer_boxes_with(int answer, int after_ms) {
        box_answer_ = answer;
        box_shown_ms_ = after_ms;
    }
    // The player only watches (a recording plays): keys and menu clicks never
    // reach the game, and only the ways out end the program at any moment,
    // box or not: the keys given (virtual-key codes, with no modifier), the
    // exit item and its shortcut, the close buttons of the window and the box.
    void watch_only(std::vector<std::int16_t> ending_keys, const platform::menu_item& exit_item) {
        ending_keys_ = std::move(ending_keys);
        exit_item_ = &exit_item;
    }
    event_gate& gate() { return gate_; }
    drawing_surface& surface_widget() { return *surface_; }
    // The reader of the sprites' pictures, which the window's icon shares.
    picture_files& pictures() { return pictures_; }
    // The menu item with this caption (without '&'), for tests.
    QAction* find_action(const QString& caption) const;
    // The window, Help and About draw a title bar of their own, frameless:
    // chosen on Wayland as the window is made (wants_own_title_bar); tests
    // choose it under any platform. Before start().
    void use_own_title_bar();
    // Null unless the window draws its own.
    own_title_bar* title_bar() const { return title_bar_; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Nothing the window shows marks where the keyboard is: QWidget's own
    // handlers would repaint the whole window, arena and menu bar, each time
    // it takes the keyboard or loses it (as the window is first activated,
    // as a box opens and closes).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    // Runs a window over the game (Keys, Bests) as the box runs: clock held, no game event.
    void while_game_waits(const std::function<void()>& run);
    void key_press(QKeyEvent* e);
    void key_from_form(QKeyEvent* e);
    bool is_menu_shortcut(const QKeyEvent* e) const;
    // Watching only: whether the key is a way out.
    bool ends_watching(const QKeyEvent* e) const;
    int watch_box(QMessageBox& box, QPushButton& yes, QPushButton& no);
    // The clock is held while the box is open and while the window is
    // minimised or otherwise not shown: a game nobody can see or answer does
    // not go on.
    void hold_clock();
    void shown_changed();
    void heartbeat_at(clock::nanoseconds t);
    // The game's time at the heartbeat's time t.
    clock::nanoseconds game_time(clock::nanoseconds t) const;
    void application_state(Qt::ApplicationState state);

    event_gate gate_;
    platform::clock clock_;
    heartbeat heartbeat_;
    picture_files pictures_;
    drawing_surface* surface_ = nullptr;
    announcer* announcer_ = nullptr;
    std::vector<std::unique_ptr<arena_sprite>> sprites_;
    std::vector<std::unique_ptr<menu_action>> items_;
    std::vector<QMenu*> item_menus_;   // beside items_: the menu an item opens, or null
    std::vector<form_window*> forms_;  // children of the window
    own_title_bar* title_bar_ = nullptr;
    std::function<void(std::int16_t, std::int16_t)> key_handler_;
    const platform::key_choice* keys_ = nullptr;
    std::function<void()> choose_keys_;
    std::function<void()> show_bests_;
    key_names names_;
    std::function<void()> on_end_ = [] { QCoreApplication::exit(0); };
    std::optional<destroyed_window> destroyed_;
    std::optional<exposure_watch> exposure_;
    menu_action* left_item_ = nullptr;
    bool was_active_ = false;
    // Where the heartbeat's rate last changed, in its time and the game's.
    clock::nanoseconds paced_since_ = 0;
    clock::nanoseconds game_time_then_ = 0;
    bool box_open_ = false;
    bool minimised_ = false;  // or not shown
    bool exposed_ = true;
    QSize own_size_;       // once started
    QSize insisted_size_;  // the last size the window went back from: given again, it stays
    int box_answer_ = 0;   // boxes answer themselves with it, unless 0
    int box_shown_ms_ = 0;
    std::vector<std::int16_t> ending_keys_;           // watching only
    QEventLoop* watch_loop_ = nullptr;                // a box's, while one shows as a recording plays
    const platform::menu_item* exit_item_ = nullptr;  // watching only, unless null
};

}  // namespace platform::qt
