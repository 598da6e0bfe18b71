// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of the arena stays inside the window and off the arena's blue
// frame, at its widest caption, at the scale the test runs at
// (QT_SCALE_FACTOR: the build runs it at 1, 2 and 3, the whole factors the
// desktop rounds to).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRect>
#include <QWidget>

#include "core/arena.h"
#include "platform/qt/drawing_surface.h"
#include "platform/qt/label_widget.h"
#include "platform/common/units.h"
#include "tests/qt/qt_support.h"

namespace {

using platform::label_role;

// The widest caption the game writes into a label of each role.
const char* widest(label_role role, const std::string& caption) {
    switch (role) {
        case label_role::position: return " 3584, 3584";
        case label_role::hit_points: return "HitPoint: -1";
        case label_role::captured: return " 3/3";
        default: return caption.c_str();
    }
}

TEST(label_places, no_label_leaves_the_window_or_crosses_the_arenas_frame) {
    qt_support::qt_game g;
    g.window.show();
    QWidget& surface = g.window.surface_widget();
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    ASSERT_EQ(g.window.devicePixelRatio(), factor.isEmpty() ? 1.0 : factor.toDouble()) << "the scale asked for";

    const int lo = platform::to_pixels(core::frame_low);
    const int hi = platform::to_pixels(core::frame_high);
    const QRect frame_lines[] = {QRect(lo, lo, 1, hi - lo + 1), QRect(hi, lo, 1, hi - lo + 1),
                                 QRect(lo, lo, hi - lo + 1, 1), QRect(lo, hi, hi - lo + 1, 1)};
    const QList<platform::qt::label_widget*> labels = surface.findChildren<platform::qt::label_widget*>();
    ASSERT_EQ(labels.size(), 7);
    int roles_seen = 0;
    for (platform::qt::label_widget* label : labels) {
        const label_role role = label->design().role;
        roles_seen |= 1 << static_cast<int>(role);
        label->set_caption(widest(role, label->caption()));
        const QRect place(label->mapTo(&surface, QPoint(0, 0)), label->size());
        SCOPED_TRACE(label->caption() + " at " + std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
                     std::to_string(place.width()) + "x" + std::to_string(place.height()));
        EXPECT_TRUE(surface.rect().contains(place)) << "inside the window";
        for (const QRect& line : frame_lines) EXPECT_FALSE(place.intersects(line)) << "off the frame";
    }
    EXPECT_EQ(roles_seen, 0b11110) << "a label of every role but text";
}

}  // namespace
