// SPDX-License-Identifier: GPL-3.0-or-later
// A device's actions on the desktop reach the game as their keys would:
// through Qt's way for keys, so that Ctrl+P is the Pause item's, and so that
// a recording of the game holds the keys.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QTest>

#include <unistd.h>

#include "app/game.h"
#include "app/recording.h"
#include "platform/qt/device_input.h"
#include "platform/qt/key_table.h"
#include "platform/qt/drawing_surface.h"
#include "qt_support.h"

namespace {

using platform::device_action;
constexpr device_action every_action[] = {device_action::left, device_action::up,   device_action::right,
                                          device_action::down, device_action::fire, device_action::pause,
                                          device_action::exit, device_action::yes,  device_action::no};

TEST(qt_device_input, each_action_is_a_qt_key_that_reads_back_as_its_code) {
    for (const device_action a : every_action) {
        const platform::key_press k = platform::key_for(a);
        const QKeyCombination qt = platform::qt::qt_key_for(k);
        EXPECT_EQ(platform::qt::virtual_key(qt.key()), k.key) << static_cast<int>(a);
        EXPECT_EQ(platform::qt::shift_state(static_cast<int>(qt.keyboardModifiers())), k.shift) << static_cast<int>(a);
    }
}

// The game on the Qt window, recorded; a game started, then what is played.
std::string recorded(const std::function<void(qt_support::test_window&)>& play) {
    char path[] = "/tmp/zorblat-qt-device-XXXXXX";
    const int fd = ::mkstemp(path);
    EXPECT_GE(fd, 0);
    {
        qt_support::test_window window;
        qt_support::assets_program program;
        qt_support::fixed_random random;
        app::recording recorder(window, random, fd, path);
        app::game game(recorder, program, recorder);
        recorder.names_from(game);
        window.show();  // without the heartbeat, which would add beats of its own
        QApplication::setActiveWindow(&window);
        window.find_action("3")->trigger();
        play(window);
        recorder.write_pending();
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ::unlink(path);
    return text;
}

TEST(qt_device_input, an_action_is_recorded_as_its_key_pressed_on_the_window) {
    const std::string nothing = recorded([](qt_support::test_window&) {});
    for (const device_action a : every_action) {
        SCOPED_TRACE(static_cast<int>(a));
        const std::string by_device =
            recorded([a](qt_support::test_window& w) { platform::qt::device_input(w).press(a, false); });
        // Ctrl+P on a keyboard is Ctrl first, a key of its own, then the
        // Pause item's shortcut; the device gives the shortcut alone.
        const std::string by_keyboard = recorded([a](qt_support::test_window& w) {
            if (a == device_action::pause) {
                w.find_action("Pause")->trigger();
            } else {
                QTest::keyClick(&w, platform::qt::qt_key_for(platform::key_for(a)).key());
            }
        });
        EXPECT_NE(by_keyboard, nothing);
        EXPECT_EQ(by_device, by_keyboard);
    }
}

}  // namespace
