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

class drawing_surface;
class menu_action;

struct window_layout {
    const char* caption;
    float client_width;  // twips
    float client_height;
    float screen_left;  // where the window stands, twips
    float screen_top;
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

    event_gate gate_;
    platform::clock clock_;
    heartbeat heartbeat_;
    picture_files pictures_;
    drawing_surface* surface_ = nullptr;
    std::vector<std::unique_ptr<menu_action>> items_;
    std::vector<QMenu*> item_menus_;  // beside items_: the menu an item opens, or null
    std::function<void(std::int16_t, std::int16_t)> key_handler_;
    std::function<void()> on_end_ = [] { QCoreApplication::exit(0); };
    std::optional<destroyed_window> destroyed_;
    bool box_open_ = false;
    bool minimised_ = false;
};

}  // namespace platform::qt
