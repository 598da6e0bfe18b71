// Start-up: the Qt platform, the game window and its Initialize event.

#include <optional>

#include <QApplication>
#include <QIcon>

#include "app/game.h"
#include "app/layout.h"
#include "platform/qt/game_window.h"
#include "platform/qt/x11_images.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/whole_scale.h"

int main(int argc, char* argv[]) {
    platform::qt::send_pictures_through_the_socket();
    platform::qt::round_scale_to_whole_pixels();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorblat"));
    QApplication::setApplicationVersion(QStringLiteral(ZORBLAT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorblat.Zorblat"));

    platform::qt::game_window window({app::layout::caption, app::layout::client_width,
                                      app::layout::client_height, app::layout::screen_left,
                                      app::layout::screen_top});
    platform::qt::qt_program program;
    QApplication::setWindowIcon(QIcon(QString::fromStdString(program.directory() + "/qel_fron_01.gif")));
    platform::qt::system_random random;
    std::optional<app::game> zorblat;
    window.gate().deliver([&] { zorblat.emplace(window, program, random); });
    if (window.gate().ended()) return 0;
    window.start();
    return QApplication::exec();
}
