// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of one size that a Wayland compositor maximises or makes full
// screen all the same: Help, About and the end-of-game box take the size
// given and go back to their own, as the game window does; and the box shown
// while a recording plays keeps the title bar it was given.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/qt/drawing_surface.h"
#include "platform/qt/own_size_keeper.h"
#include "platform/qt/own_title_bar.h"
#include "tests/qt/qt_support.h"

namespace {

QMessageBox* shown_box() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
}

struct forced_size {
    const char* what;
    Qt::WindowState state;
};
constexpr forced_size forced_sizes[] = {{"maximised", Qt::WindowMaximized}, {"full screen", Qt::WindowFullScreen}};

// The window, shown and kept: as large as the screen while it is forced,
// then back to its own size, with no maximum left that would clip the size
// a compositor gives.
void expect_own_size_kept(QWidget& window, const std::string& name) {
    QTest::qWait(20);
    const QSize own = window.size();
    EXPECT_EQ(window.minimumSize(), own) << name;
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << name << ": no maximum to clip by";
    for (const auto& forced : forced_sizes) {
        window.setWindowState(forced.state);
        QTest::qWait(50);
        EXPECT_EQ(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), Qt::WindowNoState)
            << name << " " << forced.what;
        EXPECT_EQ(window.size(), own) << name << " " << forced.what;
        EXPECT_TRUE(window.isVisible()) << name << " " << forced.what;
    }
}

TEST(own_size, help_and_about_go_back_to_their_size_once_maximised_or_full_screen) {
    qt_support::qt_game g;
    g.window.use_own_title_bar();
    g.window.start();
    g.window.find_action("This game.")->trigger();
    g.window.find_action("About.")->trigger();
    int forms = 0;
    for (auto* w : g.window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow()) continue;
        ++forms;
        // What form_window does where the compositor gives the size.
        platform::qt::keep_own_size(*w);
        w->hide();
        w->show();
        expect_own_size_kept(*w, w->windowTitle().toStdString());
    }
    EXPECT_EQ(forms, 2);
}

TEST(own_size, the_box_goes_back_to_its_size_and_its_layout_fixes_no_maximum_again) {
    qt_support::test_window w;
    w.use_own_title_bar();
    w.start();
    bool checked = false;
    QTimer::singleShot(100, &w, [&] {
        QMessageBox* box = shown_box();
        if (!box) return;
        platform::qt::keep_own_size(*box);
        // A message box fixes its size as it shows and at each layout.
        box->hide();
        box->show();
        expect_own_size_kept(*box, "the box");
        QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
        QTest::qWait(20);
        EXPECT_EQ(box->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << "after a layout";
        checked = true;
        box->done(0);
    });
    w.ask_yes_no("Do you want to play again?", " [YOU WON!] ", "You won");
    EXPECT_TRUE(checked);
}

TEST(own_size, only_wayland_gives_the_compositor_the_size) {
    const std::pair<const char*, bool> platforms[] = {
        {"wayland", true}, {"wayland-egl", true}, {"xcb", false}, {"offscreen", false}, {"", false},
    };
    for (const auto& [name, gives] : platforms) {
        EXPECT_EQ(platform::qt::compositor_gives_the_size(name), gives) << name;
    }
}

// Shown while a recording plays, the box is not modal, and is still the
// box it was made: on Wayland frameless with the game's own title bar,
// elsewhere with a title and a close button only.
TEST(own_size, the_box_of_a_recording_keeps_its_title_bar) {
    for (const bool own_bar : {true, false}) {
        qt_support::test_window w;
        auto& exit_item = w.add_menu_item(&w.add_menu_item(nullptr, "&Game", "", nullptr), "&Exit", "Ctrl+X", [] {});
        w.watch_only({platform::keys::escape}, exit_item);
        w.answer_boxes_with(platform::answer_yes, 300);
        if (own_bar) w.use_own_title_bar();
        w.start();
        bool checked = false;
        QTimer::singleShot(100, &w, [&] {
            QMessageBox* box = shown_box();
            if (!box) return;
            const Qt::WindowFlags flags = box->windowFlags();
            EXPECT_EQ(box->windowModality(), Qt::NonModal);
            EXPECT_EQ(bool(flags & Qt::FramelessWindowHint), own_bar) << own_bar;
            EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << own_bar;
            if (!own_bar) {
                EXPECT_TRUE((flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowCloseButtonHint));
            }
            checked = true;
        });
        EXPECT_EQ(w.ask_yes_no("Do you want to play again?", " [YOU WON!] ", "You won"), platform::answer_yes);
        EXPECT_TRUE(checked) << own_bar;
    }
}

}  // namespace
