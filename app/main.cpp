// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the Qt platform, the game window and its Initialize event.

#include <optional>

#include <QApplication>
#include <QIcon>

#include "app/game.h"
#include "app/layout.h"
#include "platform/qt/host_window.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/session_bus.h"
#include "platform/qt/start_up_errors.h"
#include "platform/qt/whole_scale.h"
#include "platform/qt/x11_images.h"

int main(int argc, char* argv[]) {
    platform::qt::send_pictures_through_the_socket();
    platform::qt::round_scale_to_whole_pixels();
    // The menu bar stays in the window, where the game's layout needs it:
    // asking the session bus for a desktop-wide menu would also make start-up
    // wait for as long as the bus does not answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    platform::qt::leave_out_a_silent_session_bus();
    platform::qt::watch_platform_start();
    QApplication application(argc, argv);
    platform::qt::platform_started();
    QApplication::setApplicationName(QStringLiteral("zorblat"));
    QApplication::setApplicationVersion(QStringLiteral(ZORBLAT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorblat.Zorblat"));

    platform::qt::host_window window({app::layout::caption, app::layout::client_width,
                                      app::layout::client_height, app::layout::screen_left,
                                      app::layout::screen_top});
    platform::qt::qt_program program;
    if (auto icon = window.pictures().read(program.directory() + "/qel_fron_01.gif")) {
        QApplication::setWindowIcon(QIcon(*icon));
    }
    platform::qt::system_random random;
    std::optional<app::game> zorblat;
    window.gate().deliver([&] { zorblat.emplace(window, program, random); });
    if (window.gate().ended()) return 0;
    window.start();
    return QApplication::exec();
}
