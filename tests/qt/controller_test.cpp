// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller on the desktop, played by a virtual one (SDL's, inside
// this process): its buttons reach the game as the keys they stand for, held
// ones repeat, it answers the end-of-game box after its grace, it may come
// and go, and SDL_GAMECONTROLLERCONFIG names the buttons of one SDL's
// database does not know.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <SDL2/SDL.h>
#include <unistd.h>

#include "app/game.h"
#include "app/recording.h"
#include "platform/qt/device_input.h"
#include "platform/qt/drawing_surface.h"
#include "platform/qt/game_controllers.h"
#include "qt_support.h"

namespace {

// A folder that exists, as /dev/input does on a desktop (this machine may
// have none): SDL's joystick side starts at once.
constexpr const char* any_devices = "/";

// A controller plugged in: a virtual one, laid out as SDL's controllers
// are (button i is SDL's button i) unless given a layout of its own.
class virtual_pad {
public:
    explicit virtual_pad(SDL_VirtualJoystickDesc desc = standard()) {
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = SDL_JoystickOpen(index_);
    }
    ~virtual_pad() { unplug(); }
    virtual_pad(const virtual_pad&) = delete;
    virtual_pad& operator=(const virtual_pad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    void button(int b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(int a, Sint16 v) { SDL_JoystickSetVirtualAxis(joystick_, a, v); }
    void hat(Uint8 v) { SDL_JoystickSetVirtualHat(joystick_, 0, v); }
    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(index_);
        joystick_ = nullptr;
    }

    static SDL_VirtualJoystickDesc standard() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "zorblat test pad";
        return d;
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// Pressed for a while, then let go for a while: long enough to be read,
// too short to repeat.
void tap(virtual_pad& pad, int b) {
    pad.button(b, true);
    QTest::qWait(60);
    pad.button(b, false);
    QTest::qWait(60);
}

// The game on the Qt window, recorded, with the controllers watched; a game
// started, then what is played.
std::string recorded(const std::function<void(qt_support::test_window&, virtual_pad&)>& play) {
    char path[] = "/tmp/zorblat-pad-XXXXXX";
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
        platform::qt::device_input input(window);
        const platform::qt::game_controllers controllers(input, any_devices);
        EXPECT_TRUE(controllers.started());
        virtual_pad pad;
        EXPECT_TRUE(pad.plugged());
        QTest::qWait(platform::qt::game_controllers::looking_ms + 100);  // seen plugged in
        play(window, pad);
        recorder.write_pending();
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ::unlink(path);
    return text;
}

TEST(game_controller, turns_steps_fires_and_pauses_as_the_keys_do) {
    const std::string by_pad = recorded([](qt_support::test_window&, virtual_pad& pad) {
        tap(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
        tap(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        tap(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        tap(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);  // the stick, pushed left
        QTest::qWait(60);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // back into its dead zone
        QTest::qWait(60);
        tap(pad, SDL_CONTROLLER_BUTTON_A);
        tap(pad, SDL_CONTROLLER_BUTTON_B);  // nothing, in play
        tap(pad, SDL_CONTROLLER_BUTTON_START);
    });
    const std::string by_keyboard = recorded([](qt_support::test_window& w, virtual_pad&) {
        for (const Qt::Key k : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Left, Qt::Key_Space}) {
            QTest::keyClick(&w, k);
        }
        w.find_action("Pause")->trigger();
    });
    EXPECT_NE(by_pad.find("key 38\nkey 39\nkey 37\nkey 40\nkey 37\nkey 32\n"), std::string::npos) << by_pad;
    EXPECT_EQ(by_pad, by_keyboard);
}

TEST(game_controller, a_held_direction_repeats_as_a_held_arrow_key) {
    const std::string by_pad = recorded([](qt_support::test_window&, virtual_pad& pad) {
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        QTest::qWait(1000);
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        QTest::qWait(200);
    });
    std::size_t rights = 0;
    for (std::size_t at = by_pad.find("key 39\n"); at != std::string::npos; at = by_pad.find("key 39\n", at + 1)) {
        ++rights;
    }
    // The press, then one repeat every 40 ms from 660 ms on: 9 by 1000 ms,
    // fewer where the test's machine is slow to run the reads.
    EXPECT_GE(rights, 4U) << by_pad;
    EXPECT_LE(rights, 10U) << by_pad;
}

// The box open, the controller played at the given times after it showed
// (pressed or let go); what the box answered, and after how long.
struct box_result {
    int answer;
    qint64 ms;
};
box_result box_played(const std::vector<std::tuple<int, int, bool>>& at_ms, bool a_held_from_play = false) {
    qt_support::test_window w;
    w.start();
    platform::qt::device_input input(w);
    const platform::qt::game_controllers controllers(input, any_devices);
    virtual_pad pad;
    QTest::qWait(platform::qt::game_controllers::looking_ms + 100);
    if (a_held_from_play) {
        pad.button(SDL_CONTROLLER_BUTTON_A, true);
        QTest::qWait(100);
    }
    QTimer::singleShot(0, &w, [&] {
        for (const auto& [ms, b, down] : at_ms) {
            QTimer::singleShot(ms, &w, [&pad, b = b, down = down] { pad.button(b, down); });
        }
        QTimer::singleShot(2500, &w, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
        });
    });
    QElapsedTimer open;
    open.start();
    const int answer = w.ask_yes_no("Do you want to play again?", " [YOU LOST!] ", "");
    return {answer, open.elapsed()};
}

TEST(game_controller, answers_the_box_after_its_grace_a_yes_and_b_no) {
    constexpr int a = SDL_CONTROLLER_BUTTON_A;
    constexpr int b = SDL_CONTROLLER_BUTTON_B;
    struct box_case {
        const char* what;
        std::vector<std::tuple<int, int, bool>> at_ms;
        bool a_held_from_play;
        int answer;
        qint64 before_ms;  // answered before then, or closed at 2500 ms (No)
    };
    const box_case cases[] = {
        {"A after the grace", {{700, a, true}}, false, platform::answer_yes, 1200},
        {"B after the grace", {{700, b, true}}, false, platform::answer_no, 1200},
        {"A in the grace, held: nothing",
         {{100, a, true}, {1000, a, false}, {1300, a, true}},
         false,
         platform::answer_yes,
         1800},
        {"B in the grace, let go: nothing",
         {{100, b, true}, {200, b, false}, {1300, a, true}},
         false,
         platform::answer_yes,
         1800},
        {"A held from play repeats only", {{1300, a, false}, {1400, b, true}}, true, platform::answer_no, 1900},
        {"D-pad and Start: nothing",
         {{600, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true}, {700, SDL_CONTROLLER_BUTTON_START, true}},
         false,
         platform::answer_no,
         99999},
    };
    for (const box_case& c : cases) {
        SCOPED_TRACE(c.what);
        const box_result r = box_played(c.at_ms, c.a_held_from_play);
        EXPECT_EQ(r.answer, c.answer);
        if (c.before_ms < 99999) {
            EXPECT_LT(r.ms, c.before_ms);
        } else {
            EXPECT_GE(r.ms, 2000) << "open until closed at 2500 ms (a coarse timer may fire 5 % early)";
        }
    }
}

TEST(game_controller, comes_and_goes_during_play_at_no_cost_while_none_is_plugged_in) {
    const Uint32 others = SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    qt_support::test_window w;
    w.show();
    QApplication::setActiveWindow(&w);
    int keys = 0;
    w.on_key_down([&keys](std::int16_t, std::int16_t) { ++keys; });
    platform::qt::device_input input(w);
    const platform::qt::game_controllers controllers(input, any_devices);
    ASSERT_TRUE(controllers.started());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO), others) << "no video, no sound for a controller";
    EXPECT_EQ(controllers.open_count(), 0);
    EXPECT_EQ(controllers.poll_interval_ms(), platform::qt::game_controllers::looking_ms);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        virtual_pad pad;
        QTest::qWait(platform::qt::game_controllers::looking_ms + 100);
        EXPECT_EQ(controllers.open_count(), 1);
        EXPECT_EQ(controllers.poll_interval_ms(), platform::qt::game_controllers::reading_ms);
        keys = 0;
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        QTest::qWait(100);
        EXPECT_EQ(keys, 1);
        pad.unplug();  // held as it goes: its repeats must not go on
        QTest::qWait(1000);
        EXPECT_EQ(keys, 1);
        EXPECT_EQ(controllers.open_count(), 0);
        EXPECT_EQ(controllers.poll_interval_ms(), platform::qt::game_controllers::looking_ms);
    }
}

TEST(game_controller, an_unknown_one_is_mapped_by_sdl_gamecontrollerconfig) {
    // A stick SDL knows nothing of: its fourth button is A, its first Start.
    SDL_VirtualJoystickDesc odd{};
    odd.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    odd.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    odd.naxes = 2;
    odd.nbuttons = 4;
    odd.nhats = 1;
    odd.vendor_id = 0x1234;
    odd.product_id = 0x5678;
    odd.name = "zorblat odd stick";
    // SDL's own name for such a stick, which its database goes by.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    const int probe = SDL_JoystickAttachVirtualEx(&odd);
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(probe), guid, sizeof guid);
    SDL_JoystickDetachVirtual(probe);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    const std::string mapping = std::string(guid) + ",zorblat odd stick,a:b3,b:b2,start:b0,dpup:h0.1,dpdown:h0.4," +
                                "dpleft:h0.8,dpright:h0.2,leftx:a0,lefty:a1,platform:Linux,";
    ::setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);

    qt_support::test_window w;
    w.show();
    QApplication::setActiveWindow(&w);
    std::vector<std::int16_t> keys;
    w.on_key_down([&keys](std::int16_t k, std::int16_t) { keys.push_back(k); });
    platform::qt::device_input input(w);
    const platform::qt::game_controllers controllers(input, any_devices);
    virtual_pad pad(odd);
    QTest::qWait(platform::qt::game_controllers::looking_ms + 100);
    EXPECT_EQ(controllers.open_count(), 1);
    tap(pad, 3);
    pad.hat(SDL_HAT_UP);
    QTest::qWait(60);
    ::unsetenv("SDL_GAMECONTROLLERCONFIG");
    EXPECT_EQ(keys, (std::vector<std::int16_t>{platform::keys::space, platform::keys::up}));
}

}  // namespace
