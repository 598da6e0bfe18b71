// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window of ours settles before the QApplication is made, the
// game's and the floor programs' alike, so that they are measured alike.

#include <QCoreApplication>

#include "platform/qt/session_bus.h"
#include "platform/qt/start_up_errors.h"
#include "platform/qt/wayland_decorations.h"
#include "platform/qt/whole_scale.h"
#include "platform/qt/x11_images.h"

namespace platform::qt {

inline void prepare_application() {
    send_pictures_through_the_socket();
    draw_no_wayland_title_bars_of_qts();
    round_scale_to_whole_pixels();
    // The menu bar stays in the window, where the game's layout needs it:
    // asking the session bus for a desktop-wide menu would also make start-up
    // wait for as long as the bus does not answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    leave_out_a_silent_session_bus();
    watch_platform_start();
}

}  // namespace platform::qt
