// SPDX-License-Identifier: GPL-3.0-or-later
// The player's keys on the desktop: a key is known by its place (the native
// scan code), whatever the layout prints on it, and reaches the game, and a
// recording of it, as its action's key; the Keys window chooses them.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <unistd.h>

#include "app/game.h"
#include "app/recording.h"
#include "platform/qt/drawing_surface.h"
#include "platform/qt/keys_window.h"
#include "qt_support.h"

namespace {

using platform::device_action;
using platform::key_choice;

// A key as X11 gives it: the place (X11 key code) and what the layout gives there.
void press(QWidget& w, int x11_keycode, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, static_cast<quint32>(x11_keycode), 0, 0);
    QCoreApplication::sendEvent(&w, &down);
}

// The lines a recording of a game with these keys gets from what is played.
std::string recorded(const key_choice& keys, int x11_keycode, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    char path[] = "/tmp/zorblat-qt-keys-XXXXXX";
    const int fd = ::mkstemp(path);
    EXPECT_GE(fd, 0);
    {
        qt_support::test_window window;
        qt_support::assets_program program;
        qt_support::fixed_random random;
        app::recording recorder(window, random, fd, path);
        app::game game(recorder, program, recorder);
        recorder.names_from(game);
        window.use_keys(keys, nullptr);
        window.show();
        QApplication::setActiveWindow(&window);
        window.find_action("3")->trigger();
        press(window, x11_keycode, key, modifiers);
        recorder.write_pending();
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ::unlink(path);
    return text.substr(text.find("click three\n") + 12);
}

struct place_case {
    const char* what;
    int x11_keycode;
    Qt::Key key;  // as an AZERTY layout gives it there
    Qt::KeyboardModifiers modifiers;
    const char* received;
};

class chosen_keys : public testing::TestWithParam<place_case> {};

TEST_P(chosen_keys, reach_the_game_by_their_place_as_the_actions_keys) {
    key_choice keys(platform::key_preset::wasd);
    keys.choose(device_action::pause, 0, platform::place_of_code("KeyP"));
    keys.choose(device_action::fire, 1, platform::place_of_code("KeyX"));
    const place_case& c = GetParam();
    EXPECT_EQ(recorded(keys, c.x11_keycode, c.key, c.modifiers), c.received);
}

INSTANTIATE_TEST_SUITE_P(
    each, chosen_keys,
    testing::Values(
        place_case{"W's place, Z in French", 25, Qt::Key_Z, Qt::NoModifier, "key 38\n"},
        place_case{"A's place, Q in French", 38, Qt::Key_Q, Qt::NoModifier, "key 37\n"},
        place_case{"S's place", 39, Qt::Key_S, Qt::NoModifier, "key 40\n"},
        place_case{"D's place, with Shift held", 40, Qt::Key_D, Qt::ShiftModifier, "key 39\n"},
        place_case{"the up arrow, kept", 111, Qt::Key_Up, Qt::NoModifier, "key 38\n"},
        place_case{"Q's place, A in French: no action's", 24, Qt::Key_A, Qt::NoModifier, "key 65\n"},
        place_case{"P's place, chosen for pause: the item's", 33, Qt::Key_P, Qt::NoModifier, "click pause\n"},
        place_case{"Ctrl+X, X chosen for fire: still Exit", 53, Qt::Key_X, Qt::ControlModifier, "click exit\n"},
        place_case{"a place no table has: itself", 0, Qt::Key_W, Qt::NoModifier, "key 87\n"}),
    [](const testing::TestParamInfo<place_case>& param) { return "case_" + std::to_string(param.index); });

QPushButton* button_named(QWidget& w, const QString& name) {
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        if (b->accessibleName() == name || b->text() == name) return b;
    }
    ADD_FAILURE() << name.toStdString();
    return nullptr;
}

TEST(keys_window, a_key_pressed_for_a_slot_is_chosen_by_its_place_and_named_as_the_layout_has_it) {
    platform::qt::key_names names;
    platform::qt::keys_window chooser(nullptr, key_choice(), names);
    QLabel* warning = chooser.findChild<QLabel*>("warning");
    ASSERT_TRUE(warning);

    button_named(chooser, "Up, key 1")->click();
    EXPECT_EQ(button_named(chooser, "Up, key 1")->text(), "Press a key…");
    press(chooser, 64, Qt::Key_Alt);  // Alt is the menus'
    EXPECT_TRUE(warning->text().contains("cannot be chosen"));
    press(chooser, 25, Qt::Key_Z);  // W's place, under AZERTY
    EXPECT_EQ(chooser.chosen().action_at(platform::place_of_code("KeyW")), device_action::up);
    EXPECT_EQ(button_named(chooser, "Up, key 1")->text(), "Z");

    // Taken from up for fire: the player is told, and up goes without it.
    button_named(chooser, "Fire, key 2")->click();
    press(chooser, 25, Qt::Key_Z);
    EXPECT_EQ(chooser.chosen().action_at(platform::place_of_code("KeyW")), device_action::fire);
    EXPECT_EQ(warning->text(), "Z was taken by Up, which now goes without it.");
    EXPECT_EQ(button_named(chooser, "Up, key 1")->text(), "—");

    // Escape, asked for, is a key like the rest: the window stays open.
    chooser.show();
    button_named(chooser, "Pause, key 1")->click();
    press(chooser, 9, Qt::Key_Escape);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.chosen().action_at(platform::place_of_code("Escape")), device_action::pause);
    EXPECT_EQ(chooser.chosen().key_of(device_action::exit, 0), nullptr);

    button_named(chooser, "&hjkl")->click();
    EXPECT_EQ(chooser.chosen(), key_choice(platform::key_preset::hjkl));
    EXPECT_EQ(warning->text(), "");
    button_named(chooser, "&Restore defaults")->click();
    EXPECT_EQ(chooser.chosen(), key_choice());
    button_named(chooser, "Clear Fire")->click();
    EXPECT_EQ(chooser.chosen().stored(device_action::fire), "none");
}

TEST(keys_window, opened_from_the_settings_menu_holds_the_game_until_it_closes) {
    qt_support::qt_game g;
    const key_choice keys;
    int opened = 0;
    bool gate_closed = false;
    g.window.use_keys(keys, [&] {
        ++opened;
        // No key reaches the game meanwhile.
        const auto before = g.game.state.cur_key;
        press(g.window, 25, Qt::Key_W);
        gate_closed = g.game.state.cur_key == before;
    });
    g.window.start();
    g.window.find_action("Keys…")->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(gate_closed);
    press(g.window, 25, Qt::Key_W);
    EXPECT_EQ(g.game.state.cur_key, 87);
}

}  // namespace
