// SPDX-License-Identifier: GPL-3.0-or-later
// A device's actions reach the game as the keys they stand for: a recording
// of an action is the recording of its key, and so replays the same.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "app/game.h"
#include "app/recording.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_platform.h"

namespace {

using platform::device_action;

// A game recorded into a file of its own, a game started, and a few beats
// after what is played; what the file holds once the recorder closes it.
std::string recorded(const std::function<void(fake::window&, app::game&)>& play) {
    char path[] = "/tmp/zorblat-device-XXXXXX";
    const int fd = ::mkstemp(path);
    EXPECT_GE(fd, 0);
    {
        fake::window window;
        fake::program program;
        fake::scripted_random source;
        source.refill = [] { return 0.25F; };
        app::recording recorder(window, source, fd, path);
        app::game game(recorder, program, recorder);
        recorder.names_from(game);
        static_cast<fake::menu_item*>(game.item_named("three"))->click();
        window.beat();
        try {
            play(window, game);
            window.beats(8);
        } catch (const platform::program_ended&) {  // Escape, on the step after it
            recorder.write_pending();
        }
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ::unlink(path);
    return text;
}

TEST(device_input, an_action_is_recorded_as_the_key_it_stands_for) {
    struct action_case {
        device_action action;
        // What the keyboard's key does once the toolkit has it: Ctrl+P is
        // the Pause item's shortcut, so a click of the item.
        std::function<void(fake::window&, app::game&)> keyboard;
    };
    auto key = [](std::int16_t code) { return [code](fake::window& w, app::game&) { w.key(code, 0); }; };
    const action_case cases[] = {
        {device_action::left, key(platform::keys::left)},
        {device_action::up, key(platform::keys::up)},
        {device_action::right, key(platform::keys::right)},
        {device_action::down, key(platform::keys::down)},
        {device_action::fire, key(platform::keys::space)},
        {device_action::exit, key(platform::keys::escape)},
        {device_action::yes, key(platform::keys::enter)},
        {device_action::no, key(platform::keys::escape)},
        {device_action::pause,
         [](fake::window&, app::game& g) { static_cast<fake::menu_item*>(g.item_named("pause"))->click(); }},
    };
    const std::string nothing = recorded([](fake::window&, app::game&) {});
    for (const action_case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        const std::string by_key = recorded(c.keyboard);
        const std::string by_device =
            recorded([&](fake::window& w, app::game&) { fake::input(w).press(c.action, false); });
        EXPECT_NE(by_key, nothing) << "the key reached the game";
        EXPECT_EQ(by_device, by_key);
    }
}

}  // namespace
