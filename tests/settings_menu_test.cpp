// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings menu: the choices kept from the last run and put in force,
// pausing when the window is left, and that none of it is an event of the
// game: a recording leaves the choices out, writes a pause on leaving as the
// Pause item's click, and replays to the same state at any pace.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include <unistd.h>

#include "app/game.h"
#include "app/recording.h"
#include "app/script.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_settings.h"
#include "platform/fake/fake_sound.h"
#include "tools/replay/session.h"

namespace {

// Runs the game against a fake window, program, random source and settings store, and checks what
// the Settings items do to each of them. Most tests share one path: seed the store, build the game
// (which reads it), click items by name, then compare the window, the ticks and the store. The
// recording test instead plays one scripted game several times with different choices and compares
// the files byte for byte, then feeds one file to a replay session. Seeding has to come before the
// game is built, and an item's name must be one the game knows, since the lookup's result is
// dereferenced at once.
fake::menu_item& item(app::game& g, const char* name) { return *static_cast<fake::menu_item*>(g.item_named(name)); }

// One row of the start-up table: what an earlier run left in the store, and what the window and
// the menu must show before anything is clicked.
struct kept_case {
    // Used as the test's name suffix, so it must be unique in its table and made of letters,
    // digits and underscores, as GoogleTest requires.
    const char* what;
    // Copied whole over the fake store's values before the game is built; a name left out stands
    // for a setting that was never kept.
    std::map<std::string, std::string, std::less<>> stored;
    // The speed as the window sees it: 64 for normal, 48 for slower, 32 for slowest.
    int beats_per_second;
    const char* speed_ticked;
    const char* offered;  // the hit-point item offered first, or null
    bool pause_when_left;
};

class kept : public testing::TestWithParam<kept_case> {};

// Nothing is clicked here, so whatever the window and the menu show comes from the constructor's
// reading of the store alone.
TEST_P(kept, choices_are_put_in_force_at_start_up_and_no_game_starts) {
    fake::window window;
    fake::program program;
    fake::scripted_random random;
    fake::settings store;
    // Has to precede the game, whose constructor reads the store.
    store.values = GetParam().stored;
    app::game g(window, program, random, &store);
    EXPECT_EQ(window.beats_per_second, GetParam().beats_per_second);
    for (const char* speed : {"normal", "slower", "slowest"}) {
        // Comparing two booleans checks the ticks that must be absent as well as the one that must
        // be there, so two speeds ticked at once would fail.
        EXPECT_EQ(item(g, speed).checked(), std::string(speed) == GetParam().speed_ticked) << speed;
    }
    for (const char* hit_points : {"one", "two", "three"}) {
        EXPECT_FALSE(item(g, hit_points).checked()) << "no game is under way: " << hit_points;
        // The null check comes first, so a row that offers nothing never compares a string with a
        // null pointer. With "1" kept, item "one" is offered and the other two are not, yet none
        // of them is ticked.
        EXPECT_EQ(item(g, hit_points).offered, GetParam().offered && std::string(hit_points) == GetParam().offered);
    }
    // Holds for the row that keeps "1" too: the kept number marks an item in the menu and leaves
    // the state alone until a game is started.
    EXPECT_EQ(g.state.hit_points, 3) << "set-up as the rules have it, whatever was chosen last";
    EXPECT_FALSE(g.pause->enabled());
    EXPECT_EQ(item(g, "pausewhenleft").checked(), GetParam().pause_when_left);
    EXPECT_EQ(store.writes, 0) << "reading writes nothing";
}

// A value outside the known words counts as not kept, each setting on its own. "Slower" fails on
// its capital and "02" on its leading zero, so values are matched exactly rather than by
// case-blind or numeric reading, and both rows end at 64 beats with nothing offered.
INSTANTIATE_TEST_SUITE_P(
    each, kept,
    testing::Values(
        kept_case{"nothing_kept", {}, 64, "normal", nullptr, true},
        kept_case{"all_kept",
                  {{"game/speed", "slowest"}, {"game/hit_points", "1"}, {"game/pause_when_left", "off"}},
                  32,
                  "slowest",
                  "one",
                  false},
        kept_case{"slower_and_two", {{"game/speed", "slower"}, {"game/hit_points", "2"}}, 48, "slower", "two", true},
        kept_case{"nonsense",
                  {{"game/speed", "fast"}, {"game/hit_points", "4"}, {"game/pause_when_left", "maybe"}},
                  64,
                  "normal",
                  nullptr,
                  true},
        kept_case{"near_misses",
                  {{"game/speed", "Slower"}, {"game/hit_points", "02"}, {"game/pause_when_left", ""}},
                  64,
                  "normal",
                  nullptr,
                  true}),
    [](const testing::TestParamInfo<kept_case>& each) { return std::string(each.param.what); });

// One game takes all the clicks in turn, so each check also rests on the choices made before it.
TEST(settings_menu, each_choice_is_kept_as_it_is_made) {
    fake::window window;
    fake::program program;
    fake::scripted_random random;
    fake::settings store;
    app::game g(window, program, random, &store);
    item(g, "slower").click();
    EXPECT_EQ(window.beats_per_second, 48);
    EXPECT_EQ(store.values["game/speed"], "slower");
    EXPECT_TRUE(item(g, "slower").checked());
    EXPECT_FALSE(item(g, "normal").checked());
    // The store began with nothing kept and the item is then ticked, so the first click turns it
    // off.
    item(g, "pausewhenleft").click();
    EXPECT_EQ(store.values["game/pause_when_left"], "off");
    // Picking a hit-point item also starts a game, which the timer check further down relies on:
    // before a game the interval is 0.
    item(g, "two").click();
    EXPECT_EQ(store.values["game/hit_points"], "2");
    // The later choice replaces the earlier one under the same name.
    item(g, "one").click();
    EXPECT_EQ(store.values["game/hit_points"], "1");
    // Read while "slower" is in force: the window gives 48 beats a second instead of 64, and the
    // interval stays as it is. The speed lies in the pace of the beats, not in the game's own
    // counts.
    EXPECT_EQ(g.Timer2->interval(), 50) << "the speed changes no timer";
    // A store that cannot save: the choice holds for this run all the same.
    store.saves = false;
    item(g, "slowest").click();
    EXPECT_EQ(window.beats_per_second, 32);
    EXPECT_TRUE(item(g, "slowest").checked());
}

// The state before the window is left, built from three switches, and whether Pause must be ticked
// afterwards.
struct leaving_case {
    const char* what;
    bool pause_when_left;
    bool started;
    bool paused;
    bool paused_after;
};

class leaving : public testing::TestWithParam<leaving_case> {};

// Leaving pauses a game under way; it never resumes one, nor starts one.
TEST_P(leaving, the_window_pauses_a_running_game_only) {
    fake::window window;
    fake::program program;
    fake::scripted_random random;
    app::game g(window, program, random);
    // This game has no store, so the choice begins at its default, on, and one click turns it off.
    if (!GetParam().pause_when_left) item(g, "pausewhenleft").click();
    // Starting comes before pausing, because the Pause item is disabled until a game is under way.
    if (GetParam().started) item(g, "three").click();
    if (GetParam().paused) item(g, "pause").click();
    // Two leaves in a row tell pausing from toggling: if leaving merely flipped the Pause item,
    // the second would resume the game and the "running" row would fail.
    window.leave();
    window.leave();  // again, as after coming back without pressing Ctrl+P
    EXPECT_EQ(g.pause->checked(), GetParam().paused_after);
    // An interval of 0 means the timer stands still, which is so both when paused and before the
    // first game. In the "turned_off" row neither holds, so the interval must be other than 0.
    EXPECT_EQ(g.Timer2->interval() == 0, GetParam().paused_after || !GetParam().started);
    EXPECT_EQ(g.pause->enabled(), GetParam().started) << "leaving starts no game";
}

// "before_the_first_game" is the row where the timer is stopped though Pause is not ticked;
// "turned_off" is the one where a started game runs on after the leave.
INSTANTIATE_TEST_SUITE_P(each, leaving,
                         testing::Values(leaving_case{"running", true, true, false, true},
                                         leaving_case{"paused_stays_paused", true, true, true, true},
                                         leaving_case{"before_the_first_game", true, false, false, false},
                                         leaving_case{"turned_off", false, true, false, false}),
                         [](const testing::TestParamInfo<leaving_case>& each) { return std::string(each.param.what); });

// Owns a file's name for one recording: the file is made on construction and its name removed on
// destruction, so its text has to be read while the object lives.
struct temporary_file {
    // mkstemp writes the chosen name back into path, which already holds the template because
    // default member initialisers run before the constructor's body.
    temporary_file() { fd = ::mkstemp(path); }
    ~temporary_file() { ::unlink(path); }
    // Opens the file afresh by name, apart from fd, and so sees what has been written to the file
    // by then.
    std::string text() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Must be a writable array ending in six X's, which mkstemp replaces; a pointer to a literal
    // would not do.
    char path[64] = "/tmp/zorblat-settings-XXXXXX";
    int fd = -1;
};

// The same keys and beats, with the speed chosen as the game goes or not
// at all, and the window left once: the recordings are the same file.
std::string record(const char* speed, std::string* state = nullptr) {
    temporary_file file;
    {
        // These objects live in an inner scope so that the game and the recorder are destroyed
        // before the file is read back.
        fake::window window;
        fake::program program;
        fake::scripted_random source;
        std::mt19937 generator(7);
        // A shift by 8 leaves 24 of the generator's 32 bits, and dividing by 2 to the 24th gives a
        // number from 0 up to 16777215/16777216, so below 1 and exact in a float. The fixed seed
        // makes each call of record draw the same numbers.
        source.refill = [&] { return static_cast<float>(generator() >> 8) / 16777216.0F; };
        // Stands between the game and both the window and the random source: the game gets it in
        // either role, so keys, beats and random numbers pass through it.
        app::recording recorder(window, source, file.fd, file.path);
        fake::settings store;
        app::game g(recorder, program, recorder, &store);
        // Needs the finished game, and comes before the first click so that the items have names
        // when they are recorded.
        recorder.names_from(g);
        // A generator of its own for the keys, so that how many random numbers the game draws
        // cannot shift what the player does.
        std::mt19937 player(3);
        item(g, "two").click();
        for (int step = 0; step < 4000; ++step) {
            // Takes the name of any item, not just a speed: "pausewhenleft" given here turns that
            // choice off well before the leave at step 2000. Null clicks nothing.
            if (step == 100 && speed) item(g, speed).click();
            // Leaving pauses the running game and the click at step 2100 resumes it. With pausing
            // on leaving turned off, the game is still running at 2100 and that same click pauses
            // it.
            if (step == 2000) window.leave();
            if (step == 2100) item(g, "pause").click();  // the player comes back
            // About one step in twelve presses a key, one of four codes counted from left, and the
            // others let a beat pass. The clicks above draw nothing from this generator, so the
            // sequence is the same whatever was chosen.
            if (player() % 12 == 0) {
                window.key(static_cast<std::int16_t>(platform::keys::left + player() % 4), 0);
            } else {
                window.beat();
            }
        }
        // Taken while the game still exists; the replay must end with the same two numbers.
        if (state) *state = std::to_string(g.state.hit_points) + ' ' + std::to_string(g.state.captured_count);
    }
    return file.text();
}

TEST(settings_menu, a_recording_leaves_the_choices_out_and_writes_leaving_as_a_pause) {
    std::string state;
    const std::string normal = record(nullptr, &state);
    // Compares whole files, so a speed that left any trace, in a line of its own or in the timing
    // of a beat, would show.
    EXPECT_EQ(record("slowest"), normal);
    EXPECT_EQ(record("slower"), normal);
    const auto pauses_in = [](const std::string& recorded) {
        std::size_t pauses = 0;
        // Each search starts one past the last find, so every occurrence is counted once.
        for (std::size_t at = recorded.find("click pause"); at != std::string::npos;
             at = recorded.find("click pause", at + 1)) {
            ++pauses;
        }
        return pauses;
    };
    EXPECT_EQ(pauses_in(normal), 2U) << "leaving, and the player's Ctrl+P on coming back";
    // The choice is turned off at step 100, so the leave writes nothing and the one click left is
    // the player's own at step 2100.
    EXPECT_EQ(pauses_in(record("pausewhenleft")), 1U) << "turned off, leaving is nothing";
    // The start of both "slower" and "slowest". The recordings made at those speeds equal this
    // one, so the search covers them too.
    EXPECT_EQ(normal.find("click slow"), std::string::npos);
    // Replayed headless, it ends where the game ended.
    replay::session s;
    std::size_t from = 0;
    // Takes one line at a time. If the last has no newline, end is npos, substr stops at the end
    // of the text, and from is set to the size to finish the loop.
    while (from < normal.size()) {
        const std::size_t end = normal.find('\n', from);
        const std::string line = normal.substr(from, end - from);
        from = end == std::string::npos ? normal.size() : end + 1;
        const auto parsed = script::parse_line(line);
        if (parsed.kind == script::line_kind::skip) continue;
        // Stops at the first line that does not run, since what follows would be played on a state
        // the recording never had.
        ASSERT_EQ(s.run(parsed.parsed), replay::outcome::ran) << line;
    }
    EXPECT_EQ(std::to_string(s.game.state.hit_points) + ' ' + std::to_string(s.game.state.captured_count), state);
}

TEST(settings_menu, a_script_cannot_name_a_choice) {
    for (const char* name : {"normal", "slower", "slowest", "pausewhenleft"}) {
        const auto parsed = script::parse_line(std::string("click ") + name);
        EXPECT_NE(parsed.kind, script::line_kind::event) << name;
    }
    // Shows that "click" with a known item does parse, so the refusals above are due to the names.
    EXPECT_EQ(script::parse_line("click pause").kind, script::line_kind::event);
}

}  // namespace

namespace {

// Sound and Volume choose for the sound and keep the choice; a volume kept
// by hand that the menu does not offer ticks none of its items.
struct sound_case {
    const char* what;
    std::map<std::string, std::string, std::less<>> stored;
    const char* click;  // null: none
    bool on_ticked;
    const char* volume_ticked;  // null: none
    float told;                 // the loudness the sound was told last
    const char* kept_on;
    const char* kept_volume;  // null: not written
};

class sound_menu : public testing::TestWithParam<sound_case> {};

// The game's menu and the sound settings share one store; each row looks at the ticks, the sound
// and the store after at most one click.
TEST_P(sound_menu, ticks_say_the_sound_and_a_click_keeps_its_choice) {
    fake::window window;
    fake::program program;
    fake::scripted_random random;
    fake::settings store;
    store.values = GetParam().stored;
    fake::sound sound;
    app::sound_settings choice(store, sound);
    app::game g(window, program, random, &store);
    // Joins the menu to the sound settings, so it has to come before the click.
    g.hear_by(&choice);
    if (GetParam().click) item(g, GetParam().click).click();
    EXPECT_EQ(item(g, "sound").checked(), GetParam().on_ticked);
    for (const char* volume : {"loud", "medium", "soft"}) {
        const bool ticked = GetParam().volume_ticked && std::string(volume) == GetParam().volume_ticked;
        EXPECT_EQ(item(g, volume).checked(), ticked) << volume;
    }
    // The level told joins both choices: in "loud_while_off" the volume kept is 100, but the sound
    // is told 0.
    EXPECT_FLOAT_EQ(sound.volume, GetParam().told);
    // Looked up with find because operator[] would add the missing entry and hide that nothing was
    // kept.
    const auto on = store.values.find("sound/on");
    EXPECT_EQ(on == store.values.end() ? std::string("(none)") : on->second, GetParam().kept_on);
    const auto volume = store.values.find("sound/volume");
    // With null in the row the volume entry is not looked at.
    if (GetParam().kept_volume) {
        ASSERT_NE(volume, store.values.end());
        EXPECT_EQ(volume->second, GetParam().kept_volume);
    }
}

// "turned_on_again" goes back to the default 0.8 without writing a volume. "kept_by_hand" shows
// that 55 is obeyed as 0.55 although no item stands for it, and that it stays in the store.
INSTANTIATE_TEST_SUITE_P(
    cases, sound_menu,
    testing::Values(sound_case{"at_first", {}, nullptr, true, "medium", 0.8F, "(none)", nullptr},
                    sound_case{"turned_off", {}, "sound", false, "medium", 0.0F, "off", nullptr},
                    sound_case{"turned_on_again", {{"sound/on", "off"}}, "sound", true, "medium", 0.8F, "on", nullptr},
                    sound_case{"soft", {}, "soft", true, "soft", 0.4F, "(none)", "40"},
                    sound_case{"loud_while_off", {{"sound/on", "off"}}, "loud", false, "loud", 0.0F, "off", "100"},
                    sound_case{
                        "kept_by_hand", {{"sound/volume", "55"}}, nullptr, true, nullptr, 0.55F, "(none)", "55"}),
    [](const auto& c) { return std::string(c.param.what); });

}  // namespace

namespace {

// One start of the game: what was kept, what the desktop asks for, and whether high contrast must
// be on before any click.
struct look_case {
    const char* name;
    const char* kept;  // "look/high_contrast", or null for none
    bool desktop_asks;
    bool on;
};

class high_contrast_look : public testing::TestWithParam<look_case> {};

// The player's choice wins; with none kept, the desktop's asking decides,
// and a click keeps the choice for the next run.
TEST_P(high_contrast_look, follows_the_kept_choice_else_the_desktop) {
    fake::window window;
    // Set before the game is built, as the look is settled in its constructor.
    window.desktop_high_contrast = GetParam().desktop_asks;
    fake::program program;
    fake::scripted_random random;
    fake::settings store;
    // Null leaves the entry out altogether, so the desktop is what decides.
    if (GetParam().kept) store.values["look/high_contrast"] = GetParam().kept;
    app::game g{window, program, random, &store};
    EXPECT_EQ(window.high_contrast, GetParam().on);
    EXPECT_EQ(item(g, "highcontrast").checked(), GetParam().on);
    EXPECT_EQ(item(g, "highcontrast").kind, platform::item_kind::toggle);
    // The click turns round the look in force, not the stored word: in "desktop_asks" nothing is
    // kept and the look is on, so the click turns it off and keeps "off".
    item(g, "highcontrast").click();
    EXPECT_EQ(window.high_contrast, !GetParam().on);
    EXPECT_EQ(item(g, "highcontrast").checked(), !GetParam().on);
    EXPECT_EQ(store.values["look/high_contrast"], GetParam().on ? "off" : "on");
}

// A kept "off" beats a desktop that asks, and a kept "on" beats one that does not. "bright" is
// neither word, so it counts as none kept and the desktop's asking turns the look on.
INSTANTIATE_TEST_SUITE_P(each, high_contrast_look,
                         testing::Values(look_case{"none_kept", nullptr, false, false},
                                         look_case{"desktop_asks", nullptr, true, true},
                                         look_case{"kept_off_though_desktop_asks", "off", true, false},
                                         look_case{"kept_on", "on", false, true},
                                         look_case{"unreadable_kept", "bright", true, true}),
                         [](const testing::TestParamInfo<look_case>& p) { return std::string(p.param.name); });

}  // namespace
