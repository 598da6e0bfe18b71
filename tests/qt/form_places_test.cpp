// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_places.h"

#include <gtest/gtest.h>

namespace {

using platform::qt::form_gap_px;
using platform::qt::form_place;

// The game window's frame as mutter draws it at (20, 55): a 37 px title bar
// over 339 x 318 px.
const QRect game_frame(20, 55, 339, 355);
// Only the top margin is set, so a framed form is 37 px taller than its size and no wider: help
// takes 135 px down, about 213.
const QMargins frame(0, 37, 0, 0);
const QSize help(239, 98);
const QSize about(247, 176);

TEST(form_places, a_column_right_of_the_game_window_whose_forms_meet_neither_it_nor_each_other) {
    const QRect screen(0, 0, 800, 600);
    const auto first = form_place(game_frame, frame, {}, help, screen);
    // The third argument holds the unframed sizes of the forms already in the column, not their
    // positions.
    const auto second = form_place(game_frame, frame, {help}, about, screen);
    // Stops the test here if either place is empty, since both are dereferenced below.
    ASSERT_TRUE(first && second);
    // QRect::right() is left + width - 1, here 358, so the added 1 gives the first column past the
    // frame.
    EXPECT_EQ(*first, QPoint(game_frame.right() + 1 + form_gap_px, game_frame.top()));
    const QRect help_frame(*first, help.grownBy(frame));
    const QRect about_frame(*second, about.grownBy(frame));
    EXPECT_FALSE(help_frame.intersects(game_frame));
    EXPECT_FALSE(about_frame.intersects(game_frame));
    EXPECT_FALSE(about_frame.intersects(help_frame));
    EXPECT_EQ(about_frame.top(), help_frame.bottom() + 1 + form_gap_px);
    EXPECT_EQ(about_frame.left(), help_frame.left());
}

TEST(form_places, left_to_the_desktop_where_the_column_leaves_the_screen) {
    struct screen_case {
        const char* name;
        QRect screen;
        // False means an empty result. The exact fit, 614 x 411, still counts as placed; with the
        // panel, the column's x of 367 lies left of the area's 400.
        bool placed;
    };
    // The column needs x up to 367 + 247 and y up to 55 + 135 + 8 + 213.
    const screen_case cases[] = {
        {"a wide screen", QRect(0, 0, 1920, 1080), true},
        {"just wide and tall enough", QRect(0, 0, 367 + 247, 55 + 135 + 8 + 213), true},
        {"a pixel too narrow", QRect(0, 0, 367 + 246, 1080), false},
        {"a pixel too short", QRect(0, 0, 1920, 55 + 135 + 8 + 212), false},
        {"a panel on the left: the game window off the available area", QRect(400, 0, 1520, 1080), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(form_place(game_frame, frame, {help}, about, c.screen).has_value(), c.placed) << c.name;
    }
}

}  // namespace
