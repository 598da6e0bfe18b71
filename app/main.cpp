// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the program's options, the Qt platform, the game window and its
// Initialize event; a game recorded or played back.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>

#include <QApplication>
#include <QIcon>

#include "app/bests_folder.h"
#include "app/bests_keeper.h"
#include "app/command_line.h"
#include "app/counted_beats.h"
#include "app/game.h"
#include "app/layout.h"
#include "app/pictures.h"
#include "app/playback.h"
#include "app/printable.h"
#include "app/recording.h"
#include "app/sound_cues.h"
#include "app/sound_settings.h"
#include "app/sound_watch.h"
#include "core/picture_paths.h"
#include "platform/qt/bests_window.h"
#include "platform/qt/catalogue.h"
#include "platform/qt/device_input.h"
#include "platform/qt/ending_signals.h"
#include "platform/common/key_settings.h"
#include "platform/common/translation.h"
#include "platform/qt/game_controllers.h"
#include "platform/qt/host_window.h"
#include "platform/qt/keys_window.h"
#include "platform/qt/player_languages.h"
#include "platform/qt/prepare_application.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/scale_limit.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/sdl_sound.h"
#include "platform/qt/start_up_errors.h"

namespace {

// Descriptors 0, 1 and 2 that were closed open on /dev/null, before any file
// is opened: a file opened as 2 would take every warning meant for stderr.
void keep_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) < 0) std::_Exit(1);
    }
}

// The help or the version on standard output, status 0; or, where it could
// not be written (a full disk, a pipe whose reader is gone: SIGPIPE is
// ignored, so the write fails with EPIPE), a line on stderr and status 1.
int print_out(const std::string& text, const char* what) {
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "zorblat: cannot write the %s: %s\n", what, std::strerror(errno));
    return 1;
}

// The recording the program's end writes the last of, however it ends.
app::recording* recording_under_way = nullptr;
void write_pending_event() {
    if (recording_under_way) recording_under_way->write_pending();
}

// The Bests window's rows: each claim with what its recording proves now.
std::vector<platform::qt::bests_row> bests_rows(const app::bests_folder& folder) {
    std::vector<platform::qt::bests_row> rows;
    for (const app::best& b : folder.claims()) {
        const std::string path = folder.recording_path(b);
        rows.push_back({b.hit_points,
                        b.kind == app::best_kind::fewest_beats ? QStringLiteral("Fewest beats")
                                                               : QStringLiteral("Most hit points kept"),
                        b.beats, b.kept, QString::fromStdString(b.won), app::proves(app::prove_file(path), b),
                        QString::fromStdString(path)});
    }
    return rows;
}

}  // namespace

int run(int argc, char* argv[]) {
    keep_standard_descriptors();
    platform::qt::ignore_write_signals();
    platform::qt::catch_ending_signals();
    const auto parsed = app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "zorblat: %s\n%s\n", parsed.error.c_str(), app::usage_line);
        return 2;
    }
    const app::command_line& options = *parsed.options;
    using mode = app::command_line::mode;
    if (options.what == mode::help) return print_out(app::help_text(), "help");
    if (options.what == mode::version) return print_out("zorblat " ZORBLAT_VERSION "\n", "version");
    // Before any file is made: a recording must not be left behind by a
    // start refused.
    if (const auto refused = platform::qt::refuse_scale_of_environment()) {
        std::fprintf(stderr, "zorblat: %s=%s %s\n", refused->variable.c_str(), app::printable(refused->given).c_str(),
                     refused->reason.c_str());
        return 2;
    }
    app::record_target target;
    if (options.what == mode::record) {
        target = app::open_record_target(options.file, options.force);
        if (target.fd < 0) {
            std::fprintf(stderr, "%s\n", target.error.c_str());
            return 2;
        }
        if (target.created) platform::qt::remove_if_start_fails(options.file);
    }
    app::played_file played;
    if (options.what == mode::play_back) {
        played = app::open_played(options.file);
        if (played.fd < 0) {
            std::fprintf(stderr, "%s\n", played.error.c_str());
            return 2;
        }
    }

    // Every game but one played back is recorded, so that a win can be kept
    // as a best with the recording that proves it: into the file --record
    // names, or else into a file of the bests folder with no name.
    const std::string bests_path = app::bests_folder_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::string bests_error;
    std::optional<app::bests_folder> bests = app::bests_folder::open(bests_path, bests_error);
    if (!bests) {
        std::fprintf(stderr, "zorblat: bests: cannot make %s: %s; no best is kept\n",
                     app::printable(bests_path).c_str(), bests_error.c_str());
    }
    int recorded_fd = target.fd;
    std::string recorded_name = options.file;
    if (options.what == mode::play_game && bests) {
        recorded_fd = bests->unnamed_file();
        recorded_name = bests->path() + " (the game's recording)";
    }

    platform::qt::check_free_descriptors();
    platform::qt::prepare_application();
    QApplication application(argc, argv);
    platform::qt::platform_started(write_pending_event);
    QApplication::setApplicationName(QStringLiteral("zorblat"));
    QApplication::setApplicationVersion(QStringLiteral(ZORBLAT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorblat.Zorblat"));

    platform::qt::host_window window({app::layout::caption, app::layout::client_width, app::layout::client_height,
                                      app::layout::screen_left, app::layout::screen_top, app::picture_rules()});
    platform::qt::qt_settings settings;
    platform::loaded_keys keys = platform::load_keys(settings);
    if (!keys.problem.empty()) std::fprintf(stderr, "%s\n", keys.problem.c_str());
    window.use_keys(keys.keys, [&window, &keys, &settings] {
        platform::qt::keys_window chooser(&window, keys.keys, window.names());
        if (chooser.exec() != QDialog::Accepted || chooser.chosen() == keys.keys) return;
        keys.keys = chooser.chosen();
        if (!platform::save_keys(settings, keys.keys)) {
            // Said in play, the player's catalogue loaded: in their language; "zorblat:" stays, as every line's.
            const std::string line = platform::filled(
                platform::translated("terminal", ZORBLAT_TEXT("terminal",
                                                              "settings: the keys could not be saved in "
                                                              "%1; they hold until the game ends")),
                settings.file_name().toStdString());
            std::fprintf(stderr, "zorblat: %s\n", QString::fromStdString(line).toLocal8Bit().constData());
        }
    });
    window.use_bests([&window, &bests] {
        auto rows = [&bests] { return bests ? bests_rows(*bests) : std::vector<platform::qt::bests_row>{}; };
        platform::qt::bests_window shown(&window, rows(), [&bests, rows] {
            if (bests) bests->clear();
            return rows();
        });
        shown.exec();
    });
    platform::qt::qt_program program(core::first_picture());
    // Before the game builds its menus and windows, which are shown in the player's language.
    platform::qt::use_catalogue(program.directory() + "/translations", platform::qt::player_languages(std::getenv));
    if (auto icon = window.pictures().read(program.directory() + '/' + core::first_picture())) {
        QApplication::setWindowIcon(QIcon(*icon));
    }
    platform::qt::system_random system_random;
    app::playback_random played_random;
    // Recorded and played-back games run on counted beats, as the headless game.
    app::counted_beats counted(window);
    std::optional<app::recording> recorder;
    platform::window* seen_window = &window;
    platform::random_source* random = &system_random;
    std::optional<app::bests_keeper> keeper;
    if (recorded_fd >= 0 && bests) keeper.emplace(counted, *bests, ::fcntl(recorded_fd, F_DUPFD_CLOEXEC, 3));
    if (recorded_fd >= 0) {
        recorder.emplace(keeper ? static_cast<platform::window&>(*keeper) : counted, system_random, recorded_fd,
                         recorded_name);
        seen_window = &*recorder;
        random = &*recorder;
    }
    if (played.fd >= 0) {
        seen_window = &counted;
        random = &played_random;
    }
    // Ended by a signal or by the display's loss (which ends the program
    // from within Qt through exit()), the recording keeps its last event.
    struct forget_at_end {
        ~forget_at_end() { recording_under_way = nullptr; }
    } forget;
    if (recorder) {
        recording_under_way = &*recorder;
        std::atexit(write_pending_event);
    }
    platform::qt::end_on_signals_after(write_pending_event);

    // The player's choices: a game played back takes the defaults, so that
    // it is watched as it was played and changes none of them.
    platform::settings* kept = played.fd >= 0 ? nullptr : &settings;
    // The game is heard through a window of its own, outside the recording:
    // nothing of it is recorded.
    platform::qt::sdl_sound sound(program.directory(), app::cues::all, app::cues::file_suffix);
    app::sound_settings sound_choice(settings, sound);
    app::sound_watch heard(*seen_window, sound_choice);

    std::optional<app::game> zorblat;
    window.gate().deliver([&] { zorblat.emplace(heard, program, *random, kept); });
    platform::qt::start_succeeded();
    if (window.gate().ended()) return 0;
    heard.listen_to(*zorblat);
    zorblat->hear_by(&sound_choice);
    if (recorder) recorder->names_from(*zorblat);
    std::optional<app::playback> player;
    if (played.fd >= 0) {
        player.emplace(played.fd, options.file, *zorblat, counted, played_random,
                       app::playback::window_hooks{
                           [&window](int answer) { window.answer_boxes_with(answer, app::played_box_shown_ms); },
                           [&window] { return window.gate().ended(); },
                           {}});
        window.watch_only({std::begin(app::game::ending_keys), std::end(app::game::ending_keys)}, *zorblat->exit_);
        // Until a line says otherwise, boxes answer Yes, as in the headless game.
        window.answer_boxes_with(platform::answer_yes, app::played_box_shown_ms);
        // At the file's end the window stays as the game left it.
        counted.drive([&player, more = true]() mutable {
            if (more) more = player->step();
        });
    }
    window.start();
    // A controller's buttons enter as keys on the keyboard's way in, so that
    // a recording holds them and a played-back game hears them as keys.
    platform::qt::device_input pad_keys(window);
    const platform::qt::game_controllers controllers(pad_keys);
    const int status = QApplication::exec();
    if (recorder) {
        recorder->write_pending();
        if (recorder->failed()) return 1;
    }
    return status;
}

int main(int argc, char* argv[]) {
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        // Too little memory to start (or to go on): said as such, not an abort.
        write_pending_event();
        std::fputs("zorblat: out of memory\n", stderr);
        platform::qt::remove_failed_start_file();
        return 1;
    }
}
