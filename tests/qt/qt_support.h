// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real game on the Qt platform, reading its pictures from the source tree.

#include <memory>
#include <optional>

#include <QColor>
#include <QImage>

#include "app/game.h"
#include "app/layout.h"
#include "app/pictures.h"
#include "platform/qt/host_window.h"

namespace qt_support {

class assets_program final : public platform::program {
public:
    [[noreturn]] void end() override { throw platform::program_ended{}; }
    std::string directory() const override { return ZORBLAT_ASSETS; }
};

class fixed_random final : public platform::random_source {
public:
    float next() override { return 0.5F; }
};

inline platform::qt::window_layout game_layout() {
    return {app::layout::caption,     app::layout::client_width, app::layout::client_height,
            app::layout::screen_left, app::layout::screen_top,   app::picture_rules()};
}

// A window whose program end only counts: quitting the application would
// leave every later event loop of the test run quitting at once.
struct test_window : platform::qt::host_window {
    test_window() : host_window(game_layout()) {
        on_program_end([this] { ++ends; });
    }
    int ends = 0;
};

struct qt_game {
    test_window window;
    assets_program program;
    fixed_random random;
    app::game game{window, program, random};

    // The client area as it shows, with every control drawn over the surface.
    QImage client() { return window.surface_widget().grab().toImage(); }
};

inline QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace qt_support
