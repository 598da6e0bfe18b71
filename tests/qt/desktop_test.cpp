// SPDX-License-Identifier: GPL-3.0-or-later
// What the game window does for a player on a real desktop: the end-of-game
// box answers only keys meant for it, Help and About never take the keyboard
// and pass on every key that reaches them, every window has a close button
// only, a minimised or unshown window holds the clock, and scale factors stay
// whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/qt/box_keys.h"
#include "platform/qt/drawing_surface.h"
#include "platform/qt/own_title_bar.h"
#include "platform/qt/whole_scale.h"
#include "platform/qt/window_flags.h"
#include "tests/qt/qt_support.h"

namespace {

using platform::qt::box_key;

struct key_case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool auto_repeat;
    qint64 ms_open;
    box_key expected;
};

TEST(box_keys, answer_only_keys_meant_for_the_box) {
    const key_case cases[] = {
        {"Enter after the grace", Qt::Key_Return, Qt::NoModifier, false, 600, box_key::yes},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false, 600, box_key::yes},
        {"Y", Qt::Key_Y, Qt::NoModifier, false, 600, box_key::yes},
        {"Shift+Y", Qt::Key_Y, Qt::ShiftModifier, false, 600, box_key::yes},
        {"N", Qt::Key_N, Qt::NoModifier, false, 600, box_key::no},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false, 600, box_key::no},
        {"Space presses the focused button", Qt::Key_Space, Qt::NoModifier, false, 600, box_key::press_focused},
        {"Tab moves the focus", Qt::Key_Tab, Qt::NoModifier, false, 600, box_key::pass},
        {"Shift+Tab too", Qt::Key_Backtab, Qt::ShiftModifier, false, 600, box_key::pass},
        {"Right never moves the focus", Qt::Key_Right, Qt::NoModifier, false, 600, box_key::ignore},
        {"Left", Qt::Key_Left, Qt::NoModifier, false, 600, box_key::ignore},
        {"Down", Qt::Key_Down, Qt::NoModifier, false, 600, box_key::ignore},
        {"Up", Qt::Key_Up, Qt::NoModifier, false, 600, box_key::ignore},
        {"any other letter", Qt::Key_G, Qt::NoModifier, false, 600, box_key::ignore},
        {"Alt+Y, a button's access key", Qt::Key_Y, Qt::AltModifier, false, 600, box_key::ignore},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, false, 600, box_key::ignore},
        {"Meta+N", Qt::Key_N, Qt::MetaModifier, false, 600, box_key::ignore},
        {"Enter in the first half second", Qt::Key_Return, Qt::NoModifier, false, 499, box_key::ignore},
        {"Space in the first half second", Qt::Key_Space, Qt::NoModifier, false, 0, box_key::ignore},
        {"Escape in the first half second", Qt::Key_Escape, Qt::NoModifier, false, 100, box_key::ignore},
        {"Enter just at the end of the grace", Qt::Key_Return, Qt::NoModifier, false, 500, box_key::yes},
        {"Space held from play", Qt::Key_Space, Qt::NoModifier, true, 5000, box_key::ignore},
        {"Enter held from play", Qt::Key_Return, Qt::NoModifier, true, 5000, box_key::ignore},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::qt::answer_for(c.key, c.modifiers, c.auto_repeat, c.ms_open), c.expected) << c.what;
    }
}

// Opens a box and runs keys into it, one at a time, at the given times after
// it showed; returns the answer. The timers go with the window, so that none
// outlives its test to close a later one's box.
int answer_of(const std::vector<std::pair<int, Qt::Key>>& keys_at_ms) {
    qt_support::test_window w;
    w.start();
    QTimer::singleShot(0, &w, [&] {
        for (const auto& [ms, key] : keys_at_ms) {
            QTimer::singleShot(ms, &w, [key = key] {
                if (auto* box = QApplication::activeModalWidget()) {
                    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
                    QTest::keyClick(target, key);
                }
            });
        }
        QTimer::singleShot(1500, &w, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
        });
    });
    return w.ask_yes_no("Do you want to play again?", " [YOU LOST!] ", "You lost");
}

TEST(box_keys, a_stray_arrow_then_space_answers_yes_and_keys_from_play_answer_nothing) {
    // Right, then Space: the focus never left Yes.
    EXPECT_EQ(answer_of({{700, Qt::Key_Right}, {800, Qt::Key_Space}}), platform::answer_yes);
    EXPECT_EQ(answer_of({{700, Qt::Key_N}}), platform::answer_no);
    EXPECT_EQ(answer_of({{700, Qt::Key_Y}}), platform::answer_yes);
    // Keys in the first half second: the box stays open until the closing
    // above ends it, which answers No, as its close button does.
    EXPECT_EQ(answer_of({{100, Qt::Key_Return}, {200, Qt::Key_Space}, {300, Qt::Key_Y}}), platform::answer_no);
}

// The end-of-game box that shows, or null.
QMessageBox* shown_box() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
}

TEST(box_keys, while_a_recording_plays_only_the_recording_answers_the_box) {
    qt_support::test_window w;
    auto& exit_item = w.add_menu_item(&w.add_menu_item(nullptr, "&Game", "", nullptr), "&Exit", "Ctrl+X", [] {});
    w.watch_only({platform::keys::escape}, exit_item);
    w.answer_boxes_with(platform::answer_no, 1000);
    w.start();
    QElapsedTimer shown;
    QTimer::singleShot(700, &w, [] {
        if (auto* box = shown_box()) {
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);  // the watcher's Enter
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Y);
        }
    });
    shown.start();
    EXPECT_EQ(w.ask_yes_no("Do you want to play again?", " [YOU LOST!] ", "You lost"), platform::answer_no);
    EXPECT_GE(shown.elapsed(), 1000) << "the box stands a while to be read";
    EXPECT_EQ(w.ends, 0);
}

TEST(box_keys, while_a_recording_plays_every_way_out_ends_it_with_the_box_open) {
    struct way_out {
        const char* name;
        std::function<void(qt_support::test_window&, QMessageBox&)> take;
    };
    const way_out ways[] = {
        {"Escape on the box", [](auto&, QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"Ctrl+X on the box", [](auto&, QMessageBox& box) { QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier); }},
        {"Escape on the window", [](qt_support::test_window& w, auto&) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"the box's close button", [](auto&, QMessageBox& box) { box.close(); }},
        {"Exit", [](qt_support::test_window& w, auto&) { w.find_action("Exit")->trigger(); }},
    };
    for (const auto& way : ways) {
        qt_support::test_window w;
        auto& exit_item = w.add_menu_item(&w.add_menu_item(nullptr, "&Game", "", nullptr), "&Exit", "Ctrl+X", [] {});
        w.watch_only({platform::keys::escape}, exit_item);
        w.answer_boxes_with(platform::answer_yes, 60'000);
        w.start();
        bool taken = false;
        QTimer::singleShot(300, &w, [&] {
            if (auto* box = shown_box()) {
                way.take(w, *box);
                taken = true;
            }
        });
        QElapsedTimer shown;
        shown.start();
        EXPECT_THROW(w.ask_yes_no("Do you want to play again?", " [YOU WON!] ", "You won"), platform::program_ended)
            << way.name;
        EXPECT_TRUE(taken) << way.name;
        EXPECT_LT(shown.elapsed(), 30'000) << way.name;
        EXPECT_EQ(w.ends, 1) << way.name;
    }
}

TEST(desktop, help_and_about_show_without_taking_the_keyboard) {
    qt_support::qt_game g;
    g.window.start();
    g.window.find_action("This game.")->trigger();
    g.window.find_action("About.")->trigger();
    int tools = 0;
    for (auto* w : g.window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow()) continue;
        ++tools;
        EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating)) << w->windowTitle().toStdString();
    }
    EXPECT_EQ(tools, 2);
}

// Keys pressed on the game window and the same keys pressed on Help: the
// game must receive the same codes, and the menus' keys must work alike.
struct forwarding_window : qt_support::test_window {
    forwarding_window() {
        on_key_down([this](std::int16_t k, std::int16_t s) { keys.emplace_back(k, s); });
        auto& game_menu = add_menu_item(nullptr, "&Game", "", nullptr);
        add_menu_item(&game_menu, "&Pause", "Ctrl+P", [this] { ++pauses; });
        add_menu_item(&game_menu, "E&xit", "Ctrl+X", [this] { ++exits; });
        help = dynamic_cast<QWidget*>(&add_form({"Help", 3000, 1500, {}}));
        start();
        dynamic_cast<platform::form*>(help)->show();
    }
    std::vector<std::pair<int, int>> keys;
    int pauses = 0;
    int exits = 0;
    QWidget* help = nullptr;
};

TEST(desktop, a_key_pressed_in_help_or_about_reaches_the_game_as_if_pressed_on_its_window) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {
        {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier},       {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Tab, Qt::NoModifier},  {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Down, Qt::KeypadModifier},
        {Qt::Key_A, Qt::NoModifier},    {Qt::Key_Escape, Qt::NoModifier},
    };
    forwarding_window on_game;
    forwarding_window on_help;
    for (const auto& [key, modifiers] : presses) {
        QTest::keyClick(&on_game, key, modifiers);
        QTest::keyClick(on_help.help, key, modifiers);
    }
    EXPECT_EQ(on_help.keys, on_game.keys);
    EXPECT_EQ(on_help.keys.size(), std::size(presses) + 1) << "Shift is a key of its own";
    EXPECT_FALSE(on_help.help->hasFocus());
}

TEST(desktop, the_menus_shortcuts_and_access_keys_work_from_help_and_about) {
    forwarding_window w;
    QApplication::setActiveWindow(w.help);  // as a Wayland compositor makes it
    QTest::keyClick(w.help, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(w.help, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w.pauses, 1);
    EXPECT_EQ(w.exits, 1);
    // Ctrl pressed alone is a key, as on the game window; the shortcuts are not.
    const std::vector<std::pair<int, int>> ctrl_twice{{17, 2}, {17, 2}};
    EXPECT_EQ(w.keys, ctrl_twice);
    QTest::keyClick(w.help, Qt::Key_G, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+G opens the Game menu";
    EXPECT_EQ(menu->title(), "&Game");
    QTest::qWait(50);  // the first item is chosen once the popup shows
    ASSERT_NE(menu->activeAction(), nullptr) << "its first item chosen, as by the menu bar";
    EXPECT_EQ(menu->activeAction()->text(), "&Pause");
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(w.exits, 2) << "the keys choose in the menu";
}

TEST(desktop, every_window_asks_for_a_title_and_a_close_button_and_only_the_game_window_to_minimise) {
    qt_support::qt_game g;
    g.window.start();
    g.window.find_action("This game.")->trigger();
    g.window.find_action("About.")->trigger();
    std::vector<QWidget*> windows{&g.window};
    for (auto* w : g.window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) windows.push_back(w);
    }
    ASSERT_EQ(windows.size(), 3U);
    const auto asks_for = [](const QWidget& w, Qt::WindowFlags buttons) {
        const Qt::WindowFlags f = w.windowFlags();
        const Qt::WindowFlags all = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint;
        return (f & Qt::CustomizeWindowHint) && (f & Qt::WindowTitleHint) && (f & all) == buttons;
    };
    const auto only_close = [&](const QWidget& w) { return asks_for(w, Qt::WindowCloseButtonHint); };
    EXPECT_TRUE(asks_for(g.window, Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
    for (std::size_t i = 1; i < windows.size(); ++i) {
        EXPECT_TRUE(only_close(*windows[i])) << windows[i]->windowTitle().toStdString();
    }

    // The end-of-game box too, and wide enough for its whole title where Qt
    // draws the title bar itself.
    for (const char* title : {" [YOU WON!] ", " {YOU LOSE} "}) {
        bool checked = false;
        QTimer::singleShot(100, &g.window, [&] {
            auto* box = QApplication::activeModalWidget();
            if (!box) return;
            EXPECT_TRUE(only_close(*box)) << title;
            QFont font = box->font();
            font.setBold(true);
            font.setPixelSize(platform::qt::title_bar_text_px);
            EXPECT_GE(box->width(), QFontMetrics(font).horizontalAdvance(title) + platform::qt::title_bar_room_px)
                << title;
            checked = true;
            qobject_cast<QMessageBox*>(box)->done(0);
        });
        g.window.ask_yes_no("Do you want to play again?", title, title);
        EXPECT_TRUE(checked) << title;
    }
}

TEST(desktop, only_wayland_has_windows_draw_their_own_title_bar) {
    const std::pair<const char*, bool> platforms[] = {
        {"wayland", true}, {"wayland-egl", true}, {"xcb", false}, {"offscreen", false}, {"", false},
    };
    for (const auto& [name, own] : platforms) EXPECT_EQ(platform::qt::wants_own_title_bar(name), own) << name;
}

// The windows as on Wayland: frameless, each with a title bar of its own
// that has the title and one close button, the game's client area below it
// just as it is without.
struct own_title_game : qt_support::qt_game {
    own_title_game() {
        window.use_own_title_bar();
        window.start();
        window.find_action("This game.")->trigger();
        window.find_action("About.")->trigger();
        for (auto* w : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isWindow()) forms.push_back(w);
        }
    }
    std::vector<QWidget*> forms;  // Help and About
};

platform::qt::own_title_bar* bar_of(QWidget& w) {
    // The bar is no QObject of its own kind to Qt (no moc): found by its C++ type.
    platform::qt::own_title_bar* found = nullptr;
    for (auto* child : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* bar = dynamic_cast<platform::qt::own_title_bar*>(child)) {
            if (found) return nullptr;
            found = bar;
        }
    }
    return found;
}

TEST(desktop, on_wayland_every_window_draws_a_title_bar_with_one_close_button) {
    qt_support::qt_game plain;
    plain.window.start();
    plain.window.find_action("This game.")->trigger();
    own_title_game g;
    ASSERT_EQ(g.forms.size(), 2U);
    std::vector<QWidget*> windows{&g.window, g.forms[0], g.forms[1]};
    for (QWidget* w : windows) {
        const std::string title = w->windowTitle().toStdString();
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint) << title;
        auto* bar = bar_of(*w);
        ASSERT_NE(bar, nullptr) << title;
        EXPECT_EQ(bar->title(), w->windowTitle());
        EXPECT_EQ(bar->geometry(), QRect(0, 0, w->width(), bar->height())) << title << ": across the top";
        const auto buttons = bar->findChildren<QAbstractButton*>();
        ASSERT_EQ(buttons.size(), 1) << title << ": the close button only";
        EXPECT_EQ(buttons.front(), &bar->close_button());
        EXPECT_EQ(bar->close_button().focusPolicy(), Qt::NoFocus) << title;
    }
    // Below the bar, the client area as without it: the menu bar on top of
    // the surface, as wide, as high.
    const int bar_height = bar_of(g.window)->height();
    EXPECT_EQ(g.window.size(), plain.window.size() + QSize(0, bar_height));
    EXPECT_EQ(g.window.menuBar()->geometry(), plain.window.menuBar()->geometry().translated(0, bar_height));
    EXPECT_EQ(g.window.surface_widget().geometry(), plain.window.surface_widget().geometry().translated(0, bar_height));
    EXPECT_EQ(g.client(), plain.client());
    // Help's and About's text the same, below their bars.
    plain.window.find_action("About.")->trigger();
    std::vector<QWidget*> plain_forms;
    for (auto* w : plain.window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) plain_forms.push_back(w);
    }
    ASSERT_EQ(plain_forms.size(), 2U);
    // Its text where it stands without the bar, below the bar.
    const auto text_places = [](QWidget& form, int top) {
        std::vector<std::pair<QString, QRect>> places;
        for (auto* l : form.findChildren<QLabel*>()) {
            if (l->parentWidget() == bar_of(form)) continue;
            places.emplace_back(l->text(), QRect(l->mapTo(&form, QPoint(0, -top)), l->size()));
        }
        std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return places;
    };
    for (std::size_t i = 0; i < 2; ++i) {
        QWidget& form = *g.forms[i];
        QWidget& plain_form = *plain_forms[i];
        ASSERT_EQ(form.windowTitle(), plain_form.windowTitle());
        const int form_bar = bar_of(form)->height();
        EXPECT_EQ(form.size(), plain_form.size() + QSize(0, form_bar));
        const auto without = text_places(plain_form, 0);
        EXPECT_FALSE(without.empty());
        EXPECT_EQ(text_places(form, form_bar), without) << form.windowTitle().toStdString();
    }
}

TEST(desktop, on_wayland_the_title_bars_close_button_hides_help_and_ends_the_game) {
    own_title_game g;
    ASSERT_EQ(g.forms.size(), 2U);
    // A double click on the bar does nothing: no size of another kind.
    const QSize own = g.window.size();
    QTest::mouseDClick(bar_of(g.window), Qt::LeftButton, Qt::NoModifier, QPoint(40, 5));
    QTest::qWait(50);
    EXPECT_EQ(g.window.windowState(), Qt::WindowNoState);
    EXPECT_EQ(g.window.size(), own);
    EXPECT_TRUE(g.window.isVisible());

    for (QWidget* form : g.forms) {
        ASSERT_TRUE(form->isVisible());
        QTest::mouseClick(&bar_of(*form)->close_button(), Qt::LeftButton);
        EXPECT_FALSE(form->isVisible()) << form->windowTitle().toStdString() << " hidden";
        EXPECT_TRUE(g.window.isVisible());
        EXPECT_EQ(g.window.ends, 0) << "closing Help or About does not end the game";
    }
    g.window.find_action("This game.")->trigger();
    EXPECT_TRUE(g.forms[0]->isVisible() || g.forms[1]->isVisible()) << "and it opens again";

    QTest::mouseClick(&bar_of(g.window)->close_button(), Qt::LeftButton);
    EXPECT_EQ(g.window.ends, 1) << "the game window's close button ends the program";
    EXPECT_FALSE(g.window.isVisible());
}

// The end-of-game box as on Wayland: frameless with the same bar, its whole
// title in it, the box's buttons below it, and the bar's close button
// answering No as the box's close button does.
TEST(desktop, on_wayland_the_box_draws_the_same_title_bar_and_its_close_button_answers_no) {
    own_title_game g;
    bool checked = false;
    QTimer::singleShot(100, &g.window, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
        auto* bar = bar_of(*box);
        if (!bar) {
            ADD_FAILURE() << "the box has no title bar of its own";
            box->done(0);
            return;
        }
        EXPECT_EQ(bar->title(), QString(" {YOU LOSE} "));
        EXPECT_EQ(bar->geometry(), QRect(0, 0, box->width(), bar->height())) << "across the top";
        EXPECT_EQ(bar->findChildren<QAbstractButton*>().size(), 1) << "the close button only";
        for (auto* button : box->buttons()) EXPECT_GE(button->mapTo(box, QPoint(0, 0)).y(), bar->height());
        checked = true;
        QTest::mouseClick(&bar->close_button(), Qt::LeftButton);
    });
    EXPECT_EQ(g.window.ask_yes_no("Do you want to play again?", " {YOU LOSE} ", "You lose"), platform::answer_no);
    EXPECT_TRUE(checked);
}

// Two ways a desktop stops showing the window: minimising it (X11 tells the
// window so), and no longer exposing it (all a Wayland compositor does: it
// stops the frame callbacks, and Qt takes the window for unexposed).
struct hiding {
    const char* what;
    std::function<void(QWidget&)> hide;
    std::function<void(QWidget&)> show;
};

TEST(desktop, a_window_not_shown_holds_the_clock_and_a_shown_one_runs_it) {
    const hiding ways[] = {
        {"minimised", [](QWidget& w) { w.setWindowState(Qt::WindowMinimized); },
         [](QWidget& w) { w.setWindowState(Qt::WindowNoState); }},
        // Under the offscreen platform a hidden window is one no longer exposed.
        {"no longer exposed", [](QWidget& w) { w.windowHandle()->hide(); },
         [](QWidget& w) { w.windowHandle()->show(); }},
    };
    for (const auto& way : ways) {
        qt_support::test_window w;
        int beats = 0;
        w.add_timer(1, [&] { ++beats; });
        w.start();
        QTest::qWait(200);
        EXPECT_GT(beats, 0) << way.what;
        way.hide(w);
        // The platform tells the window through the event loop, where a beat
        // already due may come first: count from once the news has arrived.
        QTest::qWait(50);
        const int at_hiding = beats;
        QTest::qWait(400);
        EXPECT_EQ(beats, at_hiding) << way.what << ": no timer fires";
        way.show(w);
        // Shown again for a quarter of a second (a window exposed for a
        // moment only, as by a slow compositor, does not count), it goes on.
        QTest::qWait(600);
        EXPECT_GT(beats, at_hiding + 10) << way.what << ": the clock runs again once shown";
        EXPECT_LT(beats, at_hiding + 40) << way.what << ": and the time not shown does not come out as a burst";
    }
}

TEST(desktop, another_window_taking_the_keyboard_does_not_hold_the_clock) {
    qt_support::test_window w;
    int beats = 0;
    w.add_timer(1, [&] { ++beats; });
    w.start();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_FALSE(w.isActiveWindow());
    const int at_leaving = beats;
    QTest::qWait(300);
    EXPECT_GT(beats, at_leaving + 8);
}

TEST(desktop, a_maximised_window_goes_back_to_its_own_size) {
    qt_support::test_window w;
    w.start();
    const QSize own = w.size();
    w.setWindowState(Qt::WindowMaximized);
    QTest::qWait(100);
    EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.size(), own);
}

// As on Wayland, where the window takes any size it is given (a minimum
// only) and goes back to its own: a size given once (an edge dragged) is
// undone; the same size given again after the window went back from it (a
// compositor that tiles the window to half the screen) stays, with no
// back-and-forth; another size after it is undone again.
TEST(desktop, a_size_given_once_is_undone_and_one_the_desktop_insists_on_stays) {
    qt_support::test_window w;
    w.start();
    const QSize own = w.size();
    w.setMinimumSize(own);
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize half_screen(512, 768);
    w.resize(half_screen);
    QTest::qWait(400);
    EXPECT_EQ(w.size(), own) << "a size given once goes back";
    w.resize(half_screen);
    int resizes = 0;
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(50);
        if (w.size() != half_screen) ++resizes;
    }
    EXPECT_EQ(resizes, 0) << "a size given again stays";
    w.resize(QSize(400, 500));
    QTest::qWait(400);
    EXPECT_EQ(w.size(), own) << "a third size goes back";
}

TEST(desktop, the_players_scale_factor_is_rounded_too_unless_the_rounding_policy_is_set) {
    struct scale_case {
        const char* factor;
        const char* policy;  // or null
        const char* expected;
    };
    const scale_case cases[] = {
        {"1.5", nullptr, "2"}, {"2.5", nullptr, "3"},         {"1.25", nullptr, "1"},
        {"3", nullptr, "3"},   {"1.5", "PassThrough", "1.5"},
    };
    for (const auto& c : cases) {
        qputenv("QT_SCALE_FACTOR", c.factor);
        if (c.policy) qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", c.policy);
        platform::qt::round_scale_variables();
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.expected)) << c.factor << " " << (c.policy ? c.policy : "");
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    }
}

TEST(desktop, screen_scale_factors_are_rounded_to_whole_numbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "2"},
        {"1.25", "1"},
        {"2", "2"},
        {"0.5", "1"},
        {"1.5;1.75", "2;2"},
        {"DP-1=1.5,HDMI-1=2.6", "DP-1=2,HDMI-1=3"},
        {"eDP-1=x", "eDP-1=x"},
        {"", ""},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(platform::qt::whole_screen_factors(given), expected) << given;
    }
}

}  // namespace
