// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a game and playing it back: the options that ask for it, the
// random values written so that they read back the same, and a long random
// game recorded on the fake platform that replays to the very same state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/command_line.h"
#include "app/game.h"
#include "app/line_reader.h"
#include "app/playback.h"
#include "app/printable.h"
#include "app/recording.h"
#include "app/script.h"
#include "platform/fake/fake_platform.h"
#include "app/replay_session.h"

namespace {

// Each value goes out as text and back, and is compared for exact equality, since a draw that is
// off by one bit could change a replayed game. The generator's 32 bits are shifted down to 24 and
// divided by 2 to the 24th, which a float holds without rounding, so the values run from 0 to
// 0.99999994.
TEST(recording, random_values_are_written_to_read_back_as_the_same_float) {
    std::mt19937 generator(7);
    // These sit at the edges: zero, the smallest step of the generator's values, the largest float
    // below 1, and some that are no multiple of that step, such as 3.0e-8.
    std::vector<float> values{0.0F, 1.0F / 16777216.0F, 0.1F, 0.5F, 0.99999994F, 3.0e-8F, 0.123456789F};
    for (int i = 0; i < 2000; ++i) values.push_back(static_cast<float>(generator() >> 8) / 16777216.0F);
    for (const float v : values) {
        const std::string text = script::fraction_text(v);
        // No sign, exponent or comma may appear: parse_fraction refuses a text such as 5e-1.
        EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << text << ": a plain decimal";
        const auto back = script::parse_fraction(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, v) << text;
    }
}

// Each row is one command line without the program's name. A row that is to be refused must give
// an error text and no options, so its last three columns are not looked at. Single-dash words
// such as -platform pass with their value, but -display without one is refused, and a FILE that
// begins with a dash has to be written as ./-platform.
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
        {{"--force", "--record", "./-platform"}, true, mode::record, "./-platform", true},
        {{"--record", "x", "-style=fusion", "-reverse", "--platform", "xcb"}, true, mode::record, "x", false},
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
        // An option where the FILE goes, and words the program does not know.
        {{"--force", "--record", "-platform"}, false, mode::play_game, "", false},
        {{"--record", "--force", "mine.zorblat"}, false, mode::play_game, "", false},
        {{"--play", "-"}, false, mode::play_game, "", false},
        {{"-record", "x"}, false, mode::play_game, "", false},
        {{"x"}, false, mode::play_game, "", false},
        {{"--record", "x", "y"}, false, mode::play_game, "", false},
        {{"-display"}, false, mode::play_game, "", false},
    };
    for (const auto& c : cases) {
        std::string words;
        for (const auto& a : c.args) words += a + ' ';
        const auto parsed = app::parse_command_line(c.args);
        // This has to be an ASSERT: the checks after it dereference the options, which are empty
        // when a line is refused.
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
    // The fields are joined into one string, so that a single comparison covers them and a failure
    // prints both games side by side. Bullets that are not flying are written too, so their
    // leftover positions have to match as well.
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
    // mkstemp writes the name it chose over the six X's, so this must be a writable array, and it
    // holds the real path afterwards.
    char path[] = "/tmp/zorblat-recording-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    std::string live_trace;
    {
        // The order of these objects matters. The recorder refers to the window and the source,
        // and the game is built on the recorder, which it gets both as its window and as its
        // random source. They are destroyed in reverse, so the game is gone before the recorder
        // finishes the file.
        fake::window window;
        fake::program program;
        fake::scripted_random source;
        std::mt19937 generator(2024);
        // The draws and the player's moves come from two generators with fixed seeds, so each run
        // of the test plays the same game.
        source.refill = [&] { return static_cast<float>(generator() >> 8) / 16777216.0F; };
        app::recording recorder(window, source, fd, path);
        app::game game(recorder, program, recorder);
        // The game needs the recorder to be built, so the recorder can be given the game only now,
        // before the first event.
        recorder.names_from(game);
        std::mt19937 player(99);
        auto pick = [&](unsigned n) { return static_cast<int>(player() % n); };
        const char* clicks[] = {"one", "two", "three", "pause", "thisgame", "about"};
        for (int step = 0; step < 60'000; ++step) {
            // Out of 1000 rolls about 60 press an arrow, 10 press space, 2 click a menu item and
            // 928 let the window beat. Over 60,000 steps that makes some 3600 arrows, 600 shots
            // and 120 clicks.
            const int roll = pick(1000);
            if (roll < 60) {
                // This counts on the four arrow keys having consecutive codes that begin with
                // left.
                window.key(static_cast<std::int16_t>(platform::keys::left + pick(4)), 0);
            } else if (roll < 70) {
                window.key(platform::keys::space, 0);
            } else if (roll < 72) {
                static_cast<fake::menu_item*>(game.item_named(clicks[pick(6)]))->click();
            } else {
                window.beat();
            }
        }
        // The state is taken here because the game ends with this block, while the recording is
        // complete only after it.
        live_trace = state_of(game);
        EXPECT_GT(window.boxes_shown, 0) << "the game should have ended a few times, each box answered Yes";
    }  // the recorder writes its last event and closes the file
    replay::session s;
    FILE* file = std::fopen(path, "r");
    ASSERT_NE(file, nullptr);
    // fgets stops after 4095 characters, so a longer line would reach the parser in pieces; the
    // lines of this game have to stay below that.
    char buffer[4096];
    long events = 0;
    while (std::fgets(buffer, sizeof buffer, file)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        const auto parsed = script::parse_line(line);
        ASSERT_NE(parsed.kind, script::line_kind::error) << line << ": " << parsed.error;
        if (parsed.kind == script::line_kind::skip) continue;
        // The session keeps its own game, which depends on every earlier event, so the first one
        // that does not run ends the test.
        ASSERT_EQ(s.run(parsed.parsed), replay::outcome::ran) << "at " << line;
        ++events;
    }
    std::fclose(file);
    ::unlink(path);
    EXPECT_EQ(state_of(s.game), live_trace);
    // Lines of draws and answers count here too, since the parser takes them as events. The floor
    // shows that the two states did not agree merely because little was recorded.
    EXPECT_GT(events, 50'000);
}

// A file of the script, made and removed by the test.
struct temporary_file {
    // The initialisers of path and fd have run by now, so mkstemp finds its template. The check is
    // an EXPECT because googletest's ASSERT returns from the function, which a constructor does
    // not allow.
    temporary_file() {
        fd = ::mkstemp(path);
        EXPECT_GE(fd, 0);
    }
    // A test that hands the descriptor to a recorder sets fd to -1. Otherwise it would be closed
    // twice, and the second close could hit another file that had been given the same number. The
    // path is removed in either case.
    ~temporary_file() {
        if (fd >= 0) ::close(fd);
        ::unlink(path);
    }
    // The file is opened anew by its path, so this works after the descriptor was handed over and
    // does not move the writer's offset. It sees what has been written to the file, not what a
    // recorder still holds back.
    std::string text() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    char path[64] = "/tmp/zorblat-recording-XXXXXX";
    int fd = -1;
};

// A game of random keys and beats through the recorder, its boxes answered Yes.
struct recorded_play {
    // The refill captures this, so the object has to stay where it was built. The recorder takes
    // over fd, and the caller must not close it as well.
    explicit recorded_play(int fd, const char* path) : recorder(window, source, fd, path) {
        source.refill = [this] { return static_cast<float>(generator() >> 8) / 16777216.0F; };
        recorder.names_from(game);
    }
    // The click on three starts a game with three hit points. The player's generator is seeded
    // anew in each call, so a second call repeats the same choices of steps, while the draws go on
    // from where they were.
    void play(int steps) {
        static_cast<fake::menu_item*>(game.item_named("three"))->click();
        std::mt19937 player(5);
        for (int step = 0; step < steps; ++step) {
            // About one step in ten is an arrow; of the others one in forty is a shot, which is
            // some 2 percent of the steps, and the rest are beats.
            if (player() % 10 == 0) {
                window.key(static_cast<std::int16_t>(platform::keys::left + player() % 4), 0);
            } else if (player() % 40 == 0) {
                window.key(platform::keys::space, 0);
            } else {
                window.beat();
            }
        }
    }
    fake::window window;
    fake::program program;
    fake::scripted_random source;
    // With a fixed seed, two fresh objects given the same number of steps write the same
    // recording, which lets a test compare a cut file with a whole one.
    std::mt19937 generator{11};
    // Members are built in the order they are declared: the window, the program and the source
    // have to stand above the recorder, and the recorder above the game.
    app::recording recorder;
    app::game game{recorder, program, recorder};
};

// The same game is recorded twice, first freely and then under a limit on the size of a file. What
// the second leaves must be a beginning of the first that ends after a complete event, with its
// draws and answers before it.
TEST(recording, a_write_that_fails_cuts_the_file_back_to_whole_events_and_says_so) {
    // Each limit cuts the file in another place of an event.
    for (const rlim_t limit : {1, 7, 100, 1000, 4099}) {
        std::string whole;
        {
            temporary_file unlimited;
            {
                recorded_play p(unlimited.fd, unlimited.path);
                unlimited.fd = -1;  // the recorder's now
                p.play(3000);
            }
            // Read after the recorder has finished the file and before temporary_file removes it.
            whole = unlimited.text();
        }
        // The whole recording must be longer than the largest limit, or that limit would cut
        // nothing.
        ASSERT_GT(whole.size(), 4099U);
        temporary_file limited;
        std::signal(SIGXFSZ, SIG_IGN);  // as the program does: the write fails with EFBIG instead
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered. The hard one stays, so that the process may raise the
        // soft one again without privileges.
        rlimit small = old;
        small.rlim_cur = limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        bool failed = false;
        testing::internal::CaptureStderr();
        {
            recorded_play p(limited.fd, limited.path);
            limited.fd = -1;
            p.play(3000);
            // Asked while the recorder still lives: the failure has to be known during play, not
            // just when the file is closed.
            failed = p.recorder.failed();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        ::setrlimit(RLIMIT_FSIZE, &old);
        const std::string cut = limited.text();
        EXPECT_TRUE(failed) << limit;
        EXPECT_LE(cut.size(), limit);
        EXPECT_EQ(whole.compare(0, cut.size(), cut), 0) << limit << ": the file holds what it wrote, in order";
        EXPECT_TRUE(cut.empty() || cut.back() == '\n') << limit << ": ends in a partial line";
        // Cut after the line of an event, never between its draws and it.
        EXPECT_TRUE(cut.empty() || whole.compare(cut.size(), 6, "random") == 0 ||
                    whole.compare(cut.size(), 6, "answer") != 0)
            << limit;
        // Finds where the last line starts by searching back from before its final newline. In
        // "tick\nkey 39\n", 12 bytes, the search from 10 finds the newline at 4, and the line
        // starts at 5. With a single line nothing is found, and npos + 1 wraps to 0.
        const std::size_t last_line = cut.empty() ? 0 : cut.rfind('\n', cut.size() - 2) + 1;
        EXPECT_TRUE(cut.empty() ||
                    (cut.compare(last_line, 6, "random") != 0 && cut.compare(last_line, 6, "answer") != 0))
            << limit << ": the last line is no event";
        // The limit holds for the captured stderr's file too.
        if (limit > 200) {
            // One line only, although the game plays on after the write has failed.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find("the recording stops at its last whole event"), std::string::npos) << said;
        }
    }
}

// The callback copies the file at the moment each box shows. Each copy must already end in the
// event that opened the box, with a provisional "answer no" before it, and the finished recording
// must hold the true answer in its place.
TEST(recording, the_event_that_opens_the_box_is_on_disk_before_the_box_shows) {
    temporary_file file;
    std::vector<std::string> while_open;
    {
        recorded_play p(file.fd, file.path);
        file.fd = -1;
        p.window.on_box = [&] { while_open.push_back(file.text()); };
        p.play(30'000);
    }
    const std::string after = file.text();
    ASSERT_GT(while_open.size(), 0U) << "no game ended";
    for (const std::string& text : while_open) {
        // Answered No as the box shows: a program ended there ended so.
        ASSERT_GE(text.size(), 2U);
        // Steps back over the last two lines. In "tick\nanswer no\nkey 38\n" the event starts at
        // 15 and the answer at 5, so the text between them is the answer's line and what comes
        // before is "tick\n".
        const std::size_t event = text.rfind('\n', text.size() - 2) + 1;
        const std::size_t answer = text.rfind('\n', event - 2) + 1;
        EXPECT_EQ(text.substr(answer, event - answer), "answer no\n");
        // The box was answered Yes: the same event stands in the end, answered so.
        const std::string before = text.substr(0, answer);
        EXPECT_EQ(after.compare(0, before.size(), before), 0);
    }
    // The provisional answers have to be replaced in the file: one left behind would make the
    // replay answer No where the player said Yes.
    EXPECT_EQ(after.find("answer no"), std::string::npos) << "every box was answered Yes";
    // The whole file still replays.
    replay::session s;
    std::istringstream lines(after);
    std::string line;
    while (std::getline(lines, line)) {
        const auto parsed = script::parse_line(line);
        ASSERT_EQ(parsed.kind, script::line_kind::event) << line;
        ASSERT_EQ(s.run(parsed.parsed), replay::outcome::ran) << line;
    }
}

// The file a game writes is always one it plays: whatever the values drawn,
// every line stays within the longest a script may have, and the file
// replays to the state the game ended in.
TEST(recording, every_recording_plays_back_whatever_the_values_drawn) {
    struct source_case {
        const char* name;
        std::function<float(std::mt19937&)> draw;
    };
    // In the second row 23 random bits fill the fraction of a number from 1 to just below 2, which
    // is then scaled by 2 to the power -126. That gives small values with many significant digits,
    // which need long decimals.
    const source_case cases[] = {
        {"the game's draws", [](std::mt19937& g) { return static_cast<float>(g() >> 8) / 16777216.0F; }},
        // Just above the smallest normal float: the longest texts, some 48 bytes.
        {"the longest texts",
         [](std::mt19937& g) { return std::ldexp(1.0F + static_cast<float>(g() >> 9) / 8388608.0F, -126); }},
        {"zeros", [](std::mt19937&) { return 0.0F; }},
    };
    for (const auto& c : cases) {
        temporary_file file;
        std::string live;
        {
            recorded_play p(file.fd, file.path);
            file.fd = -1;
            // Replaces the refill that the constructor set, before the first step is played. It
            // still draws on the play's own generator, so the run stays repeatable.
            p.source.refill = [&] { return c.draw(p.generator); };
            p.play(3000);
            live = state_of(p.game);
        }
        const std::string text = file.text();
        std::istringstream lines(text);
        std::string line;
        std::size_t longest = 0;
        long values = 0;
        replay::session s;
        while (std::getline(lines, line)) {
            longest = std::max(longest, line.size());
            const auto parsed = script::parse_line(line);
            ASSERT_EQ(parsed.kind, script::line_kind::event) << c.name << ": " << line.substr(0, 80);
            values += static_cast<long>(parsed.parsed.values.size());
            ASSERT_EQ(s.run(parsed.parsed), replay::outcome::ran) << c.name;
        }
        EXPECT_LE(longest, script::longest_line) << c.name;
        EXPECT_EQ(state_of(s.game), live) << c.name;
        // Fewer values in the file than draws in the replay would mean that the replay used some
        // the recording does not hold.
        EXPECT_GE(values, s.random.draws) << c.name << ": every draw is in the file";
        const app::played_file played = app::open_played(file.path);
        EXPECT_GE(played.fd, 0) << c.name << ": " << played.error;
        if (played.fd >= 0) ::close(played.fd);
    }
}

// A game may be played, and so recorded, for any number of hours (some 10 MB
// an hour): the play-back streams its file and takes one of any size.
TEST(recording, a_file_far_larger_than_an_hour_of_play_is_played) {
    temporary_file file;
    std::string block;
    while (block.size() < (1U << 20)) block += "random .5880145 .75715333 .6991087\ntick\nkey 39\ntick\n";
    for (int i = 0; i < 48; ++i) {  // 48 MB: more than four hours
        // A short write, as on a full disk, would leave a smaller file and a test that proves
        // less.
        ASSERT_EQ(::write(file.fd, block.data(), block.size()), static_cast<ssize_t>(block.size()));
    }
    // The file is only opened, not replayed: the point is that its size is no reason to refuse it.
    const app::played_file played = app::open_played(file.path);
    EXPECT_GE(played.fd, 0) << played.error;
    if (played.fd >= 0) ::close(played.fd);
}

// The rows share one folder and run in order. The pipe has no reader, so an ordinary blocking open
// for writing would hang on it; the target has to be refused without that wait.
TEST(recording, the_record_target_is_a_new_file_or_a_regular_one_never_waited_on) {
    char folder[] = "/tmp/zorblat-target-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string dir = folder;
    ::mkfifo((dir + "/pipe").c_str(), 0600);
    { std::ofstream((dir + "/old")) << "keep"; }
    // Links: to nothing (a file in a missing folder, too), to a regular file, to themselves.
    ::symlink("gone.zorblat", (dir + "/dangling").c_str());
    ::symlink("no/such/folder/x", (dir + "/dangling_folder").c_str());
    ::symlink("old", (dir + "/to_old").c_str());
    ::symlink("loop", (dir + "/loop").c_str());
    struct target_case {
        std::string path;
        bool force;
        bool opens;
        const char* said;
    };
    // The order matters: old still holds "keep" until the row that forces it, and to_old leads to
    // that same file. A row that opens expects an empty text, which is found in any string, so its
    // error is not restricted.
    const target_case cases[] = {
        {dir + "/new", false, true, ""},
        {dir + "/old", false, false, "exists; give --force"},
        {dir + "/old", true, true, ""},
        // Where force cannot help, the refusal says so rather than advise it.
        {dir + "/pipe", false, false, "not a regular file"},
        {dir + "/pipe", true, false, "not a regular file"},
        {dir + "/dangling", false, false, "a symbolic link to gone.zorblat, which does not exist"},
        {dir + "/dangling", true, false, "a symbolic link to gone.zorblat, which does not exist"},
        {dir + "/dangling_folder", true, false, "a symbolic link to no/such/folder/x, which does not exist"},
        {dir + "/to_old", false, false, "exists; give --force"},
        {dir + "/to_old", true, true, ""},
        {dir + "/loop", false, false, "cannot write: Too many levels of symbolic links"},
        {dir + "/loop", true, false, "cannot write: Too many levels of symbolic links"},
        {"/dev/null", true, false, "not a regular file"},
        {dir, true, false, "cannot write"},
        {dir + "/no/such/folder", false, false, "cannot write"},
    };
    for (const auto& c : cases) {
        const auto target = app::open_record_target(c.path, c.force);
        EXPECT_EQ(target.fd >= 0, c.opens) << c.path << ": " << target.error;
        EXPECT_NE(target.error.find(c.said), std::string::npos) << c.path << ": " << target.error;
        if (target.fd >= 0) {
            struct stat status {};
            ::fstat(target.fd, &status);
            EXPECT_EQ(status.st_size, 0) << c.path;
            ::close(target.fd);
        }
    }
    struct stat made {};
    // An open that creates files follows a dangling link and makes what it points to. lstat must
    // find nothing under that name, even after the forced row.
    EXPECT_NE(::lstat((dir + "/gone.zorblat").c_str(), &made), 0) << "a file was made through a dangling link";
    for (const char* name : {"/new", "/old", "/pipe", "/dangling", "/dangling_folder", "/to_old", "/loop"}) {
        ::unlink((dir + name).c_str());
    }
    ::rmdir(folder);
}

// Two games recording one file would write over each other at their own
// offsets, leaving holes of zeros that no play-back reads: the second is
// refused, force or not, before a byte of the first's is lost.
TEST(recording, a_file_being_recorded_is_refused_to_a_second_game_and_kept_whole) {
    // The test needs just the name. The descriptor is closed so that the file is opened anew by
    // open_record_target, as a game would do.
    temporary_file file;
    ::close(file.fd);
    file.fd = -1;
    const std::string path = file.path;
    {
        // Force is needed because mkstemp has already made the file.
        const auto first = app::open_record_target(path, true);
        ASSERT_GE(first.fd, 0) << first.error;
        recorded_play p(first.fd, file.path);
        p.play(2000);
        // Without this the recorder could still hold back events, and the file read next would not
        // show what had been recorded.
        p.recorder.write_pending();
        const std::string recorded = file.text();
        ASSERT_GT(recorded.size(), 1000U);
        for (const bool force : {false, true}) {
            // Both opens are in one process, where a classic fcntl lock would not conflict with
            // itself; the refusal must work here too.
            const auto second = app::open_record_target(path, force);
            EXPECT_EQ(second.fd, -1) << force;
            EXPECT_EQ(second.error, "zorblat: " + path + ": another game is recording into it; not written") << force;
        }
        EXPECT_EQ(file.text(), recorded) << "the refused game emptied the file";
        // The first game plays on after the refusals, so the checks below also cover what it
        // writes after them.
        p.play(2000);
    }  // the first game's recording ends, and with it the lock
    const std::string whole = file.text();
    EXPECT_EQ(whole.find('\0'), std::string::npos);
    EXPECT_EQ(whole.back(), '\n');
    const auto again = app::open_record_target(path, true);
    ASSERT_GE(again.fd, 0) << again.error;
    struct stat status {};
    ::fstat(again.fd, &status);
    EXPECT_EQ(status.st_size, 0) << "written over once the first game ended";
    ::close(again.fd);
}

TEST(recording, messages_show_outside_bytes_with_what_is_not_printable_escaped) {
    // Some literals are split because a hex escape in C++ takes in all the hex digits that follow:
    // "\x9b31m" would read 9b31 as one character. Bytes that form no valid, printable UTF-8
    // character are each written as \x and two digits, and tabs and newlines are too, so that a
    // message stays on one line.
    const std::pair<std::string, std::string> cases[] = {
        {"plain game.zorblat", "plain game.zorblat"},
        {"\x1b[2J", "\\x1b[2J"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},  // C1 CSI, as UTF-8
        {"\x9b"
         "31m",
         "\\x9b31m"},                                              // C1 CSI, a lone byte
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},  // printable UTF-8 stays
        {"a\x7f"
         "b\tc\n",
         "a\\x7fb\\x09c\\x0a"},
        {"\xe2\x80\xae"
         "txt.exe",
         "\\xe2\\x80\\xaetxt.exe"},           // right-to-left override
        {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},           // cut short
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(app::printable(in), out) << out;
    // The parser's own error quotes a word from the file, so it has to escape it in the same way.
    const auto parsed = script::parse_line(
        "\xc2\x9b"
        "2Jbad");
    EXPECT_EQ(parsed.error, "unknown event: \\xc2\\x9b2Jbad");
}

TEST(recording, the_line_reader_tells_a_whole_line_from_a_cut_one_a_long_one_and_a_failed_read) {
    struct reader_case {
        std::string text;
        std::vector<script::line_reader::got> gots;
    };
    using got = script::line_reader::got;
    // The limit counts the line without its newline: exactly this many characters pass, and one
    // more is too long.
    const std::string longest(script::longest_line, 'x');
    const reader_case cases[] = {
        {"tick\nkey 39\n", {got::line, got::line, got::end}},
        {"tick\nr", {got::line, got::cut_short}},
        {"", {got::end}},
        {longest + "\n", {got::line, got::end}},
        {longest + "x\n", {got::too_long}},
        {std::string(200'000, '\0'), {got::too_long}},
    };
    for (const auto& c : cases) {
        temporary_file file;
        // Writing leaves the offset at the end of the file, and the reader starts at the
        // descriptor's offset, so it has to be set back or the first read would find the end.
        ASSERT_EQ(::write(file.fd, c.text.data(), c.text.size()), static_cast<ssize_t>(c.text.size()));
        ::lseek(file.fd, 0, SEEK_SET);
        script::line_reader reader(file.fd);
        std::string line;
        for (const got expected : c.gots) EXPECT_EQ(reader.next(line), expected) << c.text.substr(0, 20);
    }
    // A folder can be opened for reading, but read then fails with EISDIR. The reader must report
    // that and keep the error number, rather than take it for the end of a file.
    const int folder = ::open("/tmp", O_RDONLY | O_DIRECTORY);
    script::line_reader reader(folder);
    std::string line;
    EXPECT_EQ(reader.next(line), got::failed);
    EXPECT_EQ(reader.error(), EISDIR);
    ::close(folder);
}

}  // namespace
