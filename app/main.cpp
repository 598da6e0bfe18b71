// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the program's options, the Qt platform, the game window and its
// Initialize event; a game recorded or played back.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>

#include <QApplication>
#include <QIcon>

#include "app/command_line.h"
#include "app/game.h"
#include "app/layout.h"
#include "app/pictures.h"
#include "app/playback.h"
#include "app/recording.h"
#include "core/picture_paths.h"
#include "platform/qt/host_window.h"
#include "platform/qt/prepare_application.h"
#include "platform/qt/qt_program.h"

namespace {

// The recording's file, created new unless --force: or -1, said why.
int open_recording(const app::command_line& c) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | (c.force ? O_TRUNC : O_EXCL);
    const int fd = ::open(c.file.c_str(), flags, 0644);
    if (fd >= 0) return fd;
    if (errno == EEXIST) {
        std::fprintf(stderr, "zorblat: %s exists; give --force to write over it\n", c.file.c_str());
    } else {
        std::fprintf(stderr, "zorblat: cannot write %s: %s\n", c.file.c_str(), std::strerror(errno));
    }
    return -1;
}

std::optional<app::recorded_game> read_played(const app::command_line& c) {
    std::ifstream in(c.file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "zorblat: cannot read %s: %s\n", c.file.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    auto read = app::read_recording(in);
    if (!read.game) std::fprintf(stderr, "%s\n", read.error.c_str());
    return std::move(read.game);
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto parsed = app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "zorblat: %s\n%s\n", parsed.error.c_str(), app::usage_line);
        return 2;
    }
    const app::command_line& options = *parsed.options;
    using mode = app::command_line::mode;
    if (options.what == mode::help) {
        std::fputs(app::help_text().c_str(), stdout);
        return 0;
    }
    if (options.what == mode::version) {
        std::printf("zorblat %s\n", ZORBLAT_VERSION);
        return 0;
    }
    int record_fd = -1;
    if (options.what == mode::record && (record_fd = open_recording(options)) < 0) return 2;
    std::optional<app::recorded_game> played;
    if (options.what == mode::play_back && !(played = read_played(options))) return 2;

    platform::qt::prepare_application();
    QApplication application(argc, argv);
    platform::qt::platform_started();
    QApplication::setApplicationName(QStringLiteral("zorblat"));
    QApplication::setApplicationVersion(QStringLiteral(ZORBLAT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorblat.Zorblat"));

    platform::qt::host_window window({app::layout::caption, app::layout::client_width, app::layout::client_height,
                                      app::layout::screen_left, app::layout::screen_top, app::picture_rules()});
    platform::qt::qt_program program(core::first_picture());
    if (auto icon = window.pictures().read(program.directory() + '/' + core::first_picture())) {
        QApplication::setWindowIcon(QIcon(*icon));
    }
    platform::qt::system_random system_random;
    app::playback_random played_random;
    std::optional<app::recording> recorder;
    platform::window* seen_window = &window;
    platform::random_source* random = &system_random;
    if (record_fd >= 0) {
        recorder.emplace(window, system_random, record_fd, options.file);
        seen_window = &*recorder;
        random = &*recorder;
        window.count_beats();
    }
    if (played) random = &played_random;

    std::optional<app::game> zorblat;
    window.gate().deliver([&] { zorblat.emplace(*seen_window, program, *random); });
    if (window.gate().ended()) return 0;
    if (recorder) recorder->names_from(*zorblat);
    std::optional<app::playback> player;
    if (played) {
        player.emplace(std::move(*played), *zorblat, played_random,
                       app::playback::window_hooks{[&window] { window.beat_once(); },
                                                   [&window](int answer) { window.answer_boxes_with(answer); }});
        window.watch_only(*zorblat->exit_);
        // Until a line says otherwise, boxes answer Yes, as in the headless game.
        window.answer_boxes_with(platform::answer_yes);
        // At the file's end the window stays as the game left it, the clock held.
        window.drive_heartbeats([&player, more = true]() mutable {
            if (more) more = player->step();
        });
    }
    window.start();
    return QApplication::exec();
}
