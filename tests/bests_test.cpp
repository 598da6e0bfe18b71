// SPDX-License-Identifier: GPL-3.0-or-later
// Bests: a game won through the recording is kept with the file that proves
// it, a best whose recording or claim was edited is refused, a slower win
// leaves a faster best standing, and an index edited by hand is read safely.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/bests.h"
#include "app/bests_folder.h"
#include "app/bests_keeper.h"
#include "app/game.h"
#include "app/proof.h"
#include "app/recording.h"
#include "app/script.h"
#include "platform/fake/fake_platform.h"

namespace {

namespace fs = std::filesystem;

// Slurps the file as raw bytes, so line ends come through unaltered. A file that cannot be opened
// yields an empty string rather than an error, and the checks made on the text then fail instead.
std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The temporary stream is closed at the end of the statement, so the
// text is in the file before the caller's next line runs. A symlink at the path is followed, and
// its target is what gets written.
void write_text(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The reviewed won game (1 hit point, won in 717 beats), its box answered No
// so that the recording ends at the win.
std::string won_game() {
    // The answer line goes first because it only sets what the box will return: it has to be in
    // force before the win opens the box.
    return "answer no\n" + read_text(fs::path(ZORBLAT_SOURCE_DIR) / "tests/scenarios/won_game.script");
}

// The same game with the player waiting some beats before the first shot.
std::string won_game_slower(int waited) {
    // Each beat waited brings its own three random values and its tick, so the beat count grows by
    // exactly the number waited: 717 becomes 727 for 10 and 737 for 20.
    std::string text = won_game();
    std::string wait;
    for (int i = 0; i < waited; ++i) wait += "random 0.9 0.9 0.9\ntick\n";
    // The position just past the line that starts the game at level one, so the waiting counts as
    // part of that game and comes before its first shot.
    const auto at = text.find("click one\n") + std::string("click one\n").size();
    return text.insert(at, wait);
}

// Proves a script held in memory by way of a temporary file. The name is unlinked as soon as the
// file is open, so nothing stays in /tmp even when a check fails; the descriptor alone keeps the
// content alive until it is closed.
app::proved_game prove_text(const std::string& text) {
    char path[] = "/tmp/zorblat-proof-XXXXXX";
    const int fd = ::mkstemp(path);
    // EXPECT and not ASSERT, here and below: the fatal form returns without a value and does not
    // compile in a function that returns one.
    EXPECT_GE(fd, 0);
    ::unlink(path);
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::lseek(fd, 0, SEEK_SET);
    // The write left the file offset at the end of the text; without the seek back to 0, reading
    // on from this descriptor would find nothing.
    auto proof = app::prove_recording(fd);
    ::close(fd);
    return proof;
}

// A folder of bests of its own, gone with the test.
struct bests_fixture : ::testing::Test {
    // mkdtemp fills in the X's in place, hence the writable array. The new directory is passed as
    // the data home, which puts the bests in zorblat/bests beneath it, away from those of whoever
    // runs the tests.
    void SetUp() override {
        char name[] = "/tmp/zorblat-bests-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        home = name;
        std::string error;
        auto opened = app::bests_folder::open(app::bests_folder_path(home.c_str(), nullptr), error);
        ASSERT_TRUE(opened) << error;
        // The fixture object exists before SetUp has a path to open, so the folder is an optional
        // filled in here.
        folder.emplace(*opened);
    }
    // Removes the whole temporary home, so recordings and index go with it, whatever a test has
    // turned them into.
    void TearDown() override { fs::remove_all(home); }

    // Plays the script as a player would, every event through the window, the
    // game recorded into a file of the folder with no name, as the desktop's.
    void play(const std::string& text) {
        fake::window window;
        fake::program program;
        fake::scripted_random source;
        const int fd = folder->unnamed_file();
        ASSERT_GE(fd, 0);
        // The keeper receives a second descriptor for the same open file, numbered 3 or higher and
        // closed on exec. Duplicates share one file offset, so a seek through either moves both.
        app::bests_keeper keeper(window, *folder, ::fcntl(fd, F_DUPFD_CLOEXEC, 3));
        app::recording recorder(keeper, source, fd, "the game's recording");
        // The recorder stands in as both the game's window and its random source, so events and
        // drawn values pass through the one recording. Behind it the window calls go to the
        // keeper, then to the fake window.
        app::game game(recorder, program, recorder);
        recorder.names_from(game);
        // The recording draws ahead of the game: every value the script gives is
        // there from the start, in order, and any beyond them are never drawn.
        std::istringstream lines(text);
        // First pass: only the random lines matter, and their values are joined into one queue in
        // script order. Errors in other lines are left for the second pass to report.
        std::string line;
        while (std::getline(lines, line)) {
            const auto parsed = script::parse_line(line);
            if (parsed.kind == script::line_kind::event && parsed.parsed.kind == script::event_kind::random) {
                source.queue.insert(source.queue.end(), parsed.parsed.values.begin(), parsed.parsed.values.end());
            }
        }
        // A fixed value for draws past the script's last one, so that reading ahead near the end
        // still has something to take.
        source.refill = [] { return 0.5F; };
        // The first pass left the stream at its end with the failure state set; a fresh stream is
        // needed to read the same text again.
        lines = std::istringstream(text);
        try {
            while (std::getline(lines, line)) {
                const auto parsed = script::parse_line(line);
                // A failed ASSERT leaves play() only. The calling test goes on, though it is
                // already marked as failed.
                ASSERT_NE(parsed.kind, script::line_kind::error) << line;
                if (parsed.kind == script::line_kind::skip) continue;
                const auto& e = parsed.parsed;
                switch (e.kind) {
                    // Nothing to do: the first pass has queued these values.
                    case script::event_kind::random: break;
                    case script::event_kind::key: window.key(static_cast<std::int16_t>(e.number), 0); break;
                    case script::event_kind::tick: window.beat(); break;
                    case script::event_kind::click:
                        // The game hands out the platform's menu item, while click() belongs to
                        // the fake one, hence the cast.
                        static_cast<fake::menu_item*>(game.item_named(e.name))->click();
                        break;
                    case script::event_kind::answer:
                        // Stored on the window for the next box that opens; nothing is answered at
                        // this moment.
                        window.answer = e.name == "yes" ? platform::answer_yes : platform::answer_no;
                        break;
                    case script::event_kind::timer: FAIL() << "a player fires no timer"; break;
                }
            }
        } catch (const platform::program_ended&) {
        }
    }

    // Goes straight to the file by its name, without consulting the index, so that a test can
    // tamper with it or look for it after the claim is gone.
    fs::path recording_of(int hit_points, app::best_kind kind) const {
        return fs::path(folder->path()) / app::recording_name(hit_points, kind);
    }
    // Both halves must hold: the recording has to prove a win, and that win has to match what the
    // claim says.
    bool proved(const app::best& b) const { return app::proves(app::prove_file(folder->recording_path(b)), b); }

    std::string home;
    std::optional<app::bests_folder> folder;
};

TEST(bests, a_recording_proves_the_win_it_ends_in_and_nothing_else) {
    struct proof_case {
        const char* what;
        std::string script;
        bool won;
        // Read only when won is true; the rows that expect no win carry 0 as a filler.
        long beats;
    };
    const std::string won = won_game();
    // The refused rows include whole wins spoilt by one addition. An extra random 0.1 in front,
    // for instance, pushes every later value back one place, so the same keys no longer lead to
    // the same game.
    const proof_case cases[] = {
        {"the won game, ending at the win", won, true, 717},
        {"beats waited before the first shot count", won_game_slower(10), true, 727},
        {"answered Yes: a new game began after the win",
         read_text(fs::path(ZORBLAT_SOURCE_DIR) / "tests/scenarios/won_game.script"), false, 0},
        {"a lost game", "answer no\n" + read_text(fs::path(ZORBLAT_SOURCE_DIR) / "tests/scenarios/lost_game.script"),
         false, 0},
        {"a line that is no event", "bogus\n" + won, false, 0},
        {"a value changed: the game goes otherwise", "random 0.1\n" + won, false, 0},
        {"nothing", "", false, 0},
    };
    for (const auto& c : cases) {
        const auto proof = prove_text(c.script);
        EXPECT_EQ(proof.won, c.won) << c.what << ": " << proof.why;
        if (!c.won) continue;
        EXPECT_EQ(proof.beats, c.beats) << c.what;
        EXPECT_EQ(proof.hit_points, 1) << c.what;
        // Level one starts with a single hit point, so any win there keeps exactly one.
        EXPECT_EQ(proof.kept, 1) << c.what;
    }
}

TEST_F(bests_fixture, a_game_won_is_kept_with_the_recording_that_proves_it) {
    play(won_game());
    const auto claims = folder->claims();
    // One win gives two claims, as the first in an empty folder is at once the fewest beats and
    // the most hit points kept for its level.
    ASSERT_EQ(claims.size(), 2U);
    for (const app::best& b : claims) {
        EXPECT_EQ(b.hit_points, 1);
        EXPECT_EQ(b.beats, 717);
        EXPECT_EQ(b.kept, 1);
        EXPECT_TRUE(proved(b)) << app::kind_name(b.kind);
    }
    // The recording is the game's own, from the program's start to the win.
    EXPECT_EQ(app::prove_file(recording_of(1, app::best_kind::fewest_beats)).beats, 717);
    // Nothing else is left in the folder: the game's own recording had no name.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder->path())) names.push_back(entry.path().filename());
    // Directory iteration has no set order, so the names are sorted before being compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"1-fewest-beats.script", "1-most-kept.script", "index"}));
}

TEST_F(bests_fixture, a_best_whose_recording_or_claim_was_edited_is_not_proved) {
    play(won_game());
    const fs::path recording = recording_of(1, app::best_kind::fewest_beats);
    const fs::path index = fs::path(folder->path()) / "index";
    const std::string kept_recording = read_text(recording);
    const std::string kept_index = read_text(index);
    struct edit {
        const char* what;
        std::function<void()> make;
    };
    // Changes the first occurrence only. The ASSERT guards the test itself: if the text to replace
    // were absent, the edit would change nothing and say nothing about the proof.
    auto replace_in = [](const fs::path& p, const std::string& from, const std::string& to) {
        std::string text = read_text(p);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        write_text(p, text.replace(at, from.size(), to));
    };
    // Reads the index afresh on each call, so edits to either file count. A missing claim is also
    // "not proved".
    auto fewest_proved = [&] {
        const auto claims = folder->claims();
        const auto fewest = std::find_if(claims.begin(), claims.end(),
                                         [](const app::best& b) { return b.kind == app::best_kind::fewest_beats; });
        return fewest != claims.end() && proved(*fewest);
    };
    const edit edits[] = {
        {"a tick taken out", [&] { replace_in(recording, "tick\ntick\n", "tick\n"); }},
        {"a random value changed", [&] { replace_in(recording, "random .9 ", "random .1 "); }},
        {"the box answered Yes: a new game after the win",
         [&] { replace_in(recording, "answer no\n", "answer yes\n"); }},
        {"the recording cut", [&] { write_text(recording, kept_recording.substr(0, kept_recording.size() / 2)); }},
        {"the recording swapped for a link",
         [&] {
             // The old file must go first, since a link cannot be created over an existing name.
             // The link's target records the same win, so its content would do; it is refused for
             // being a link.
             fs::remove(recording);
             fs::create_symlink(fs::path(folder->path()) / "1-most-kept.script", recording);
         }},
        {"fewer beats claimed", [&] { replace_in(index, "1 fewest-beats 717 ", "1 fewest-beats 700 "); }},
    };
    for (const auto& e : edits) {
        e.make();
        EXPECT_FALSE(fewest_proved()) << e.what;
        // Removed before being rewritten because it may now be a symlink: writing through it would
        // land in the other best's recording and leave the link in place.
        fs::remove(recording);
        write_text(recording, kept_recording);
        write_text(index, kept_index);
        // Confirms that the restore worked, so each edit starts from a proved best and its refusal
        // comes from that edit alone.
        EXPECT_TRUE(fewest_proved()) << e.what << ", undone";
    }
}

TEST_F(bests_fixture, a_slower_win_leaves_the_best_and_replaces_one_no_longer_proved) {
    play(won_game());
    play(won_game_slower(20));
    // 737 beats lose to 717, and one hit point kept only equals the one already there. A tie
    // leaves the older best standing, so both claims stay at 717.
    for (const app::best& b : folder->claims()) EXPECT_EQ(b.beats, 717) << app::kind_name(b.kind);
    // A lone tick is no win, yet the index still claims 717. Were that claim believed, the 737
    // played next would lose to it.
    write_text(recording_of(1, app::best_kind::fewest_beats), "tick\n");
    play(won_game_slower(20));
    for (const app::best& b : folder->claims()) {
        // Only the spoilt kind is replaced; the other still has its proof and is merely equalled.
        EXPECT_EQ(b.beats, b.kind == app::best_kind::fewest_beats ? 737 : 717) << app::kind_name(b.kind);
        EXPECT_TRUE(proved(b)) << app::kind_name(b.kind);
    }
}

TEST_F(bests_fixture, clearing_leaves_no_best) {
    play(won_game());
    EXPECT_TRUE(folder->clear());
    EXPECT_TRUE(folder->claims().empty());
    EXPECT_FALSE(fs::exists(recording_of(1, app::best_kind::most_kept)));
}

TEST_F(bests_fixture, an_index_that_is_no_file_of_ours_holds_no_claim) {
    const fs::path index = fs::path(folder->path()) / "index";
    // A well-formed claim, so each empty result below is due to the kind or size of the file and
    // not to the line.
    const std::string claim = "2 fewest-beats 100 2 2025-06-01T14:03:27Z\n";
    // Too long for an index: never read in whole.
    write_text(index, claim + std::string(200 * 1024, '#'));
    EXPECT_TRUE(folder->claims().empty());
    fs::remove(index);
    // The name must be free for mkfifo, hence the removal before it.
    ASSERT_EQ(::mkfifo(index.c_str(), 0600), 0);  // would block a plain open
    EXPECT_TRUE(folder->claims().empty());
    fs::remove(index);
    write_text(fs::path(folder->path()) / "elsewhere", claim);
    fs::create_symlink(fs::path(folder->path()) / "elsewhere", index);
    EXPECT_TRUE(folder->claims().empty());
}

TEST(bests, the_index_keeps_only_claims_of_the_levels_offered) {
    // The fields are level, kind, beats, hit points kept and a UTC time, parted by single spaces.
    const std::string good = "3 most-kept 2417 2 2025-06-01T14:03:27Z";
    struct line_case {
        std::string line;
        bool kept;
    };
    // Each refused row departs from a good line in one respect. Zero beats is accepted, while the
    // twenty-digit count is too large for a 64-bit integer.
    const line_case cases[] = {
        {good, true},
        {"1 fewest-beats 0 1 2025-06-01T14:03:27Z", true},
        {"4 most-kept 2417 2 2025-06-01T14:03:27Z", false},  // no such level
        {"0 most-kept 2417 2 2025-06-01T14:03:27Z", false},
        {"3 most-kept -1 2 2025-06-01T14:03:27Z", false},
        {"3 most-kept 2417 0 2025-06-01T14:03:27Z", false},  // a won game keeps a hit point
        {"3 most-kept 2417 4 2025-06-01T14:03:27Z", false},  // more than it had
        {"3 most-beats 2417 2 2025-06-01T14:03:27Z", false},
        {"3 most-kept 2417 2 2025-06-01", false},
        {"3 most-kept 2417 2 2025-06-01T14:03:27Z extra", false},
        {"3  most-kept 2417 2 2025-06-01T14:03:27Z", false},
        {"3 most-kept 99999999999999999999 2 2025-06-01T14:03:27Z", false},
        {"3 most-kept 2417 2 2025-06-01T14:03:27Z\r", false},
        {"../../x most-kept 2417 2 2025-06-01T14:03:27Z", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(app::read_index(c.line + "\n").size(), c.kept ? 1U : 0U) << c.line;
    // A second claim of a level and kind is left out; what is written reads back.
    const auto read = app::read_index(good +
                                      "\n3 most-kept 1 1 2025-06-01T14:03:27Z\n2 fewest-beats 5 1 "
                                      "2025-06-02T00:00:00Z");
    // The last line here has no newline and still counts, giving two claims; of the two for level
    // 3, the first wins, with 2417 and not 1.
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].beats, 2417);
    EXPECT_EQ(app::read_index(app::index_text(read)), read);
}

TEST(bests, the_folder_is_under_the_data_home_or_the_home) {
    EXPECT_EQ(app::bests_folder_path("/d", "/h"), "/d/zorblat/bests");
    // A data home that is not an absolute path is treated as if it were unset, so the result never
    // depends on the current directory.
    EXPECT_EQ(app::bests_folder_path("relative", "/h"), "/h/.local/share/zorblat/bests");
    EXPECT_EQ(app::bests_folder_path(nullptr, "/h"), "/h/.local/share/zorblat/bests");
}

TEST(bests, the_settings_item_shows_the_bests_and_changes_no_game) {
    fake::window window;
    fake::program program;
    fake::scripted_random random;
    app::game game(window, program, random);
    const auto hit_points = game.state.hit_points;
    static_cast<fake::menu_item*>(game.bests)->click();
    EXPECT_EQ(window.bests_shown, 1);
    // Compared with the value from before the click, to show that opening the list starts no new
    // game at another level.
    EXPECT_EQ(game.state.hit_points, hit_points);
}

}  // namespace
