// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a game and playing it back: the options that ask for it, the
// random values written so that they read back the same, and a long random
// game recorded on the fake platform that replays to the very same state.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/command_line.h"
#include "app/game.h"
#include "app/recording.h"
#include "app/script.h"
#include "platform/fake/fake_platform.h"
#include "tools/replay/session.h"

namespace {

TEST(recording, random_values_are_written_to_read_back_as_the_same_float) {
    std::mt19937 generator(7);
    std::vector<float> values{0.0F, 1.0F / 16777216.0F, 0.1F, 0.5F, 0.99999994F, 3.0e-8F, 0.123456789F};
    for (int i = 0; i < 2000; ++i) values.push_back(static_cast<float>(generator() >> 8) / 16777216.0F);
    for (const float v : values) {
        const std::string text = script::fraction_text(v);
        EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << text << ": a plain decimal";
        const auto back = script::parse_fraction(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, v) << text;
    }
}

TEST(recording, the_command_line_asks_for_one_thing_and_leaves_qt_its_own) {
    using mode = app::command_line::mode;
    struct line_case {
        std::vector<std::string> args;
        bool ok;
        mode what;
        std::string file;
        bool force;
    };
    const line_case cases[] = {
        {{}, true, mode::play_game, "", false},
        {{"-platform", "xcb", "-display", ":1"}, true, mode::play_game, "", false},
        {{"--record", "game.txt"}, true, mode::record, "game.txt", false},
        {{"--record", "game.txt", "--force"}, true, mode::record, "game.txt", true},
        {{"--force", "--record", "-platform"}, true, mode::record, "-platform", true},
        {{"--play", "a b"}, true, mode::play_back, "a b", false},
        {{"-platform", "offscreen", "--play", "x"}, true, mode::play_back, "x", false},
        {{"--help"}, true, mode::help, "", false},
        {{"-h"}, true, mode::help, "", false},
        {{"--version"}, true, mode::version, "", false},
        {{"--record"}, false, mode::play_game, "", false},
        {{"--record", ""}, false, mode::play_game, "", false},
        {{"--play"}, false, mode::play_game, "", false},
        {{"--force"}, false, mode::play_game, "", false},
        {{"--play", "x", "--force"}, false, mode::play_game, "", false},
        {{"--record", "x", "--play", "y"}, false, mode::play_game, "", false},
        {{"--help", "--version"}, false, mode::play_game, "", false},
        {{"--bogus"}, false, mode::play_game, "", false},
        {{"--"}, false, mode::play_game, "", false},
    };
    for (const auto& c : cases) {
        std::string words;
        for (const auto& a : c.args) words += a + ' ';
        const auto parsed = app::parse_command_line(c.args);
        ASSERT_EQ(parsed.options.has_value(), c.ok) << words << parsed.error;
        if (!c.ok) {
            EXPECT_FALSE(parsed.error.empty()) << words;
            continue;
        }
        EXPECT_EQ(parsed.options->what, c.what) << words;
        EXPECT_EQ(parsed.options->file, c.file) << words;
        EXPECT_EQ(parsed.options->force, c.force) << words;
    }
}

// What a game shows and holds: labels, sprites, bullets and counts.
std::string state_of(const app::game& g) {
    std::ostringstream os;
    os << g.Label1->caption() << '|' << g.Label3->caption() << '|' << g.Label5->caption();
    for (const auto* l : g.Label2) os << '|' << l->caption();
    os << '|' << g.Image1->left() << ',' << g.Image1->top();
    for (const auto* e : g.enemy) os << '|' << e->left() << ',' << e->top();
    for (const auto& b : g.state.bullets) os << '|' << b.x << ',' << b.y << ',' << b.direction << ',' << b.active;
    os << '|' << g.state.hit_points << '|' << g.state.captured_count << '|' << g.state.cur_key << '|'
       << g.state.prev_key << '|' << g.Timer2->interval() << '|' << g.pause->checked();
    return os.str();
}

// A long random game on the fake platform, played through the recorder the
// real window uses; the file it wrote, replayed headless, must end in the
// very same state.
TEST(recording, a_long_random_game_replays_from_its_recording_to_the_same_state) {
    char path[] = "/tmp/zorblat-recording-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    std::string live_trace;
    {
        fake::window window;
        fake::program program;
        fake::scripted_random source;
        std::mt19937 generator(2024);
        source.refill = [&] { return static_cast<float>(generator() >> 8) / 16777216.0F; };
        app::recording recorder(window, source, fd, path);
        app::game game(recorder, program, recorder);
        recorder.names_from(game);
        std::mt19937 player(99);
        auto pick = [&](unsigned n) { return static_cast<int>(player() % n); };
        const char* clicks[] = {"one", "two", "three", "pause", "thisgame", "about"};
        for (int step = 0; step < 60'000; ++step) {
            const int roll = pick(1000);
            if (roll < 60) {
                window.key(static_cast<std::int16_t>(platform::keys::left + pick(4)), 0);
            } else if (roll < 70) {
                window.key(platform::keys::space, 0);
            } else if (roll < 72) {
                static_cast<fake::menu_item*>(game.item_named(clicks[pick(6)]))->click();
            } else {
                window.beat();
            }
        }
        live_trace = state_of(game);
        EXPECT_GT(window.boxes.size(), 0U) << "the game should have ended a few times, each box answered Yes";
    }  // the recorder writes its last event and closes the file
    replay::session s;
    FILE* file = std::fopen(path, "r");
    ASSERT_NE(file, nullptr);
    char buffer[4096];
    long events = 0;
    while (std::fgets(buffer, sizeof buffer, file)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        const auto parsed = script::parse_line(line);
        ASSERT_NE(parsed.kind, script::line_kind::error) << line << ": " << parsed.error;
        if (parsed.kind == script::line_kind::skip) continue;
        ASSERT_EQ(s.run(parsed.parsed), replay::outcome::ran) << "at " << line;
        ++events;
    }
    std::fclose(file);
    ::unlink(path);
    EXPECT_EQ(state_of(s.game), live_trace);
    EXPECT_GT(events, 50'000);
}

}  // namespace
