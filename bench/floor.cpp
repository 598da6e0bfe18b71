// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the game's cost is measured against: the same kind of window with a
// menu bar and six timers on the same 64 Hz clock, whose handlers do nothing.
//
//   zorblat-floor [--one-sprite] [--beats N]
//
// With --one-sprite, one handler walks one picture a pixel a beat to and fro
// across the window: the least any animation in the window costs, which tells
// the cost of moving pictures at all from the cost of the game's rules.
// With --beats N it ends after N beats of its clock, through end_of_play(),
// where the instruction count (bench/count.sh) closes its count of play.

#include <cstdlib>
#include <cstring>

#include <QApplication>

#include "app/layout.h"
#include "app/pictures.h"
#include "platform/qt/host_window.h"
#include "platform/qt/prepare_application.h"

namespace {
// Kept out of line: the count of instructions looks for its name.
[[gnu::noinline]] void end_of_play() { QCoreApplication::exit(0); }
}  // namespace

int main(int argc, char* argv[]) {
    platform::qt::prepare_application();
    QApplication application(argc, argv);
    platform::qt::platform_started();
    bool one_sprite = false;
    long beats = 0;  // 0: for ever
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--one-sprite") == 0) one_sprite = true;
        if (std::strcmp(argv[i], "--beats") == 0 && i + 1 < argc) beats = std::strtol(argv[++i], nullptr, 10);
    }
    platform::qt::host_window window({one_sprite ? "zorblat-floor-sprite" : "zorblat-floor", app::layout::client_width,
                                      app::layout::client_height, app::layout::screen_left, app::layout::screen_top,
                                      app::picture_rules()});
    auto& game_ = window.add_menu_item(nullptr, "&Game", "", nullptr);
    window.add_menu_item(&game_, "&Pause", "Ctrl+P", [] {});
    window.add_menu_item(&game_, "&Exit", "Ctrl+X", [] { QCoreApplication::exit(0); });
    auto& help = window.add_menu_item(nullptr, "&Help", "", nullptr);
    window.add_menu_item(&help, "About.", "", [] {});
    platform::sprite* walker = one_sprite ? &window.add_sprite(true) : nullptr;
    float step = 15;  // twips: one pixel
    const float far_left = app::layout::client_width - 480;
    for (int interval : {1000, 50, 1, 1000, 1, 1}) window.add_timer(interval, [] {});
    if (walker) {
        walker->set_top(1500);
        window.add_timer(1, [&] {
            if (walker->left() + step < 0 || walker->left() + step > far_left) step = -step;
            walker->set_left(walker->left() + step);
        });
    }
    if (beats > 0) {
        window.add_timer(1, [&beats] {
            if (--beats == 0) end_of_play();
        });
    }
    window.start();
    return QApplication::exec();
}
