// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in a web page: the page's window, the game and its Initialize
// event, every game recorded as it is played so that the page can save it
// as a replay script and a win proved from it can be kept as a best, as the
// desktop keeps one (the folder in the module's files, kept by the page in
// IndexedDB); or, when the page kept a recording to watch over its
// reload, that recording played back as the desktop's --play plays it. The
// browser's event loop runs the page afterwards.

#include <emscripten/emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "app/bests.h"
#include "app/bests_folder.h"
#include "app/bests_keeper.h"
#include "app/counted_beats.h"
#include "app/game.h"
#include "app/layout.h"
#include "app/pictures.h"
#include "app/playback.h"
#include "app/recording.h"
#include "app/sound_cues.h"
#include "app/sound_settings.h"
#include "app/sound_watch.h"
#include "app/window_between.h"
#include "core/picture_paths.h"
#include "platform/web/bests_panel.h"
#include "platform/web/page_catalogue.h"
#include "platform/web/page_library.h"
#include "platform/web/page_program.h"
#include "platform/web/page_settings.h"
#include "platform/web/page_sound.h"
#include "platform/web/page_window.h"

namespace {
// In the page's memory; its "Save recording" link downloads it.
constexpr const char* recording_file = "/zorblat.recording";
std::optional<app::game>* the_game = nullptr;
bool watching = false;
// The bests folder in the page's memory: filled from the page's store as the
// page starts, put back into it whenever a best is kept or cleared.
constexpr const char* bests_path = "/bests";
std::optional<app::bests_folder> bests;
platform::web::page_window* the_window = nullptr;

// Between the bests keeper and the page's window: by the time the box of a
// win reaches it, the keeper has kept the win where it is a best, and the
// page's store is brought up to date before the player answers.
class bests_stored final : public app::window_between {
public:
    using window_between::window_between;
    int ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) override {
        if (title == app::game::won_title) zorblat_bests_store(bests_path);
        return inner_.ask_yes_no(prompt, title, spoken_title);
    }
};

// The panel's rows: each claim with what its recording proves now, replayed here.
void fill_bests_panel() {
    zorblat_bests_begin("Hit points\tBest\tBeats\tKept\tWon\tProof");
    if (!bests) return;
    for (const app::best& b : bests->claims()) {
        const bool proved = app::proves(app::prove_file(bests->recording_path(b)), b);
        const std::string cells = std::to_string(b.hit_points) + '\t' +
                                  (b.kind == app::best_kind::fewest_beats ? "Fewest beats" : "Most hit points kept") +
                                  '\t' + std::to_string(b.beats) + '\t' + std::to_string(b.kept) + '\t' + b.won + '\t' +
                                  (proved ? "proved" : "not proved");
        zorblat_bests_row(cells.c_str(), proved ? 1 : 0, bests_path, app::recording_name(b.hit_points, b.kind).c_str(),
                          "&Watch");
    }
}

void show_bests_panel() {
    static bool framed = false;
    if (!framed) {
        zorblat_bests_frame("Bests", "No best is kept yet.", "C&lear\u2026", "Clear every best? This cannot be undone.",
                            "&Yes", "&No", "&Close");
        framed = true;
    }
    fill_bests_panel();
    zorblat_bests_shown(1);
}

// The recording the page kept to watch, checked as --play checks a file.
app::played_file watched_file(std::string& name) {
    char* kept = zorblat_watched_file();
    if (!kept) return {};
    name = kept;
    std::free(kept);
    app::played_file played = app::open_played(name);
    // Refused: said on the page, and the page plays as it would have.
    if (played.fd < 0) zorblat_watch_told(played.error.c_str());
    return played;
}
}  // namespace

extern "C" {
// Whether a game is being played (Pause can be chosen): what leaving the page
// would lose. A game watched is none: the file it plays is the player's.
EMSCRIPTEN_KEEPALIVE int zorblat_game_running() {
    return !watching && the_game && *the_game && (*the_game)->pause && (*the_game)->pause->enabled() ? 1 : 0;
}
// A file the page wrote into the module's files, before it reloads to watch
// it: the desktop's one line that refuses it, or "" for a recording.
EMSCRIPTEN_KEEPALIVE const char* zorblat_check_recording(const char* name) {
    static std::string refused;
    const app::played_file played = app::open_played(name);
    if (played.fd >= 0) ::close(played.fd);
    refused = played.error;
    return refused.c_str();
}
// The Bests panel's Clear... answered Yes: every best removed, here and in the page's store.
EMSCRIPTEN_KEEPALIVE void zorblat_bests_clear() {
    if (bests) bests->clear();
    zorblat_bests_store(bests_path);
    fill_bests_panel();
    zorblat_bests_asked(0);
}
EMSCRIPTEN_KEEPALIVE void zorblat_bests_close() {
    zorblat_bests_shown(0);
    if (the_window) the_window->bests_closed();
}
}

int main() {
    // Before anything the player reads is set up: the window's caption, its menus and labels.
    platform::web::use_page_catalogue();
    // Kept for the page's life: main returns to the browser at once.
    static platform::web::page_window window({app::layout::caption, app::layout::client_width,
                                              app::layout::client_height, app::picture_rules(), core::picture_names()});
    static platform::web::page_program program(window);
    static platform::web::page_random random;
    static std::optional<app::recording> recorder;
    static std::optional<app::game> zorblat;
    the_game = &zorblat;
    the_window = &window;
    zorblat_bests_load(bests_path);
    std::string bests_error;
    bests = app::bests_folder::open(bests_path, bests_error);
    // A watched game runs on counted beats and the file's random values, as on the desktop.
    static app::counted_beats counted(window);
    static app::playback_random played_random;
    static std::string played_name;
    const app::played_file played = watched_file(played_name);
    watching = played.fd >= 0;
    static bests_stored stored(window);
    static std::optional<app::bests_keeper> keeper;
    if (!watching) {
        const int fd = ::open(recording_file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (bests) keeper.emplace(stored, *bests, ::open(recording_file, O_RDONLY));
        recorder.emplace(keeper ? static_cast<platform::window&>(*keeper) : window, random, fd, recording_file);
        window.use_bests(show_bests_panel);
    }
    platform::window& seen = watching ? static_cast<platform::window&>(counted) : *recorder;
    platform::random_source& drawn = watching ? static_cast<platform::random_source&>(played_random) : *recorder;
    // Heard outside the recording: nothing of the sound is recorded.
    static platform::web::page_settings settings;
    window.use_keys(settings);
    static platform::web::page_sound sound(app::cues::all, app::cues::file_suffix);
    static app::sound_settings sound_choice(settings, sound);
    static app::sound_watch heard(seen, sound_choice);
    // At the end the recording writes its last event, for the link to save it whole.
    window.on_program_end([] { recorder.reset(); });
    // A game watched takes the defaults of the player's choices, so that it
    // is watched as it was played and changes none of them.
    window.deliver([&drawn] { zorblat.emplace(heard, program, drawn, watching ? nullptr : &settings); });
    if (!zorblat) return 0;
    heard.listen_to(*zorblat);
    zorblat->hear_by(&sound_choice);
    if (recorder) recorder->names_from(*zorblat);
    if (watching) {
        // The page's program ends by unwinding, no C++ exception: a way out ends the page where it
        // is taken (page_window), and the recorded game's own end stops the
        // play-back through the program instead: the watcher_left hook is never asked.
        static app::playback player(
            played.fd, played_name, *zorblat, counted, played_random,
            app::playback::window_hooks{[](int answer) { window.answer_boxes_with(answer, app::played_box_shown_ms); },
                                        [] { return false; },
                                        [](const std::string& line) { zorblat_watch_told(line.c_str()); }});
        program.instead_of_end([] { player.program_ended(); });
        window.watch_only({std::begin(app::game::ending_keys), std::end(app::game::ending_keys)}, *zorblat->exit_);
        // Until a line says otherwise, boxes answer Yes, as in the headless game.
        window.answer_boxes_with(platform::answer_yes, app::played_box_shown_ms);
        // At the file's end the window stays as the game left it.
        counted.drive([more = true]() mutable {
            if (more) more = player.step();
        });
    }
    window.start();
    return 0;
}
