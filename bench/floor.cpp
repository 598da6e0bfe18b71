// The floor the game's cost is measured against: the same kind of window with a
// menu bar and six timers on the same 64 Hz clock, whose handlers do nothing.

#include <QApplication>

#include "app/layout.h"
#include "platform/qt/game_window.h"
#include "platform/qt/x11_images.h"

int main(int argc, char* argv[]) {
    platform::qt::send_pictures_through_the_socket();
    QApplication application(argc, argv);
    platform::qt::game_window window({"zorblat-floor", app::layout::client_width, app::layout::client_height,
                                      app::layout::screen_left, app::layout::screen_top});
    auto& game_menu = window.add_menu_item(nullptr, "&Game", "", nullptr);
    window.add_menu_item(&game_menu, "&Pause", "Ctrl+P", [] {});
    window.add_menu_item(&game_menu, "&Exit", "Ctrl+X", [] { QCoreApplication::exit(0); });
    auto& help = window.add_menu_item(nullptr, "&Help", "", nullptr);
    window.add_menu_item(&help, "About.", "", [] {});
    for (int interval : {1000, 50, 1, 1000, 1, 1}) window.add_timer(interval, [] {});
    window.start();
    return QApplication::exec();
}
