// SPDX-License-Identifier: GPL-3.0-or-later
// The flight of bullets: the ring drawn and erased each tick, and where they stop.

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/bullet_flight.h"
#include "core/firing.h"
#include "tests/game_fixture.h"

namespace {

using testing_support::game_fixture;

// The colour is how these tests tell a drawing operation from an erasing one: white draws, the
// background colour erases.
const platform::rgb white{255, 255, 255};
const platform::rgb background{0, 100, 100};

using bullet_flight = game_fixture;

TEST_F(bullet_flight, the_first_tick_erases_0_0_eight_times_then_draws_the_ring) {
    // The muzzle is 240 right of and 480 below the player's corner, which gives 752, 992 from 512,
    // 512.
    core::bulletactivate(game.procedures());  // from 512, 512 facing down: 752, 992
    game.timer3();
    const auto& ops = window.drawn().points;
    ASSERT_EQ(ops.size(), 16U) << "sixteen point operations a step and nothing else";
    // No ring has been drawn yet, so the remembered points are still 0, 0 and the erasing half of
    // the step goes there.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(ops[k].x, 0);
        EXPECT_EQ(ops[k].y, 0);
        EXPECT_EQ(ops[k].colour, background);
    }
    // The bullet moves 15 down before it is drawn, from 992 to 1007. The ring is the
    // three-by-three grid around 752, 1007 at a spacing of 15, row by row and without its centre.
    const int ring[8][2] = {{737, 992},  {752, 992},  {767, 992},  {737, 1007},
                            {767, 1007}, {737, 1022}, {752, 1022}, {767, 1022}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(ops[8 + k].x, ring[k][0]) << k;
        EXPECT_EQ(ops[8 + k].y, ring[k][1]) << k;
        EXPECT_EQ(ops[8 + k].colour, white) << k;
    }
    // The 16 lines are those set-up has drawn.
    EXPECT_TRUE(window.drawn().lines.size() == 16U) << "no line drawn beyond set-up's";
}

TEST_F(bullet_flight, each_tick_erases_the_last_ring_before_drawing_the_next_leaving_the_centre_hollow) {
    core::bulletactivate(game.procedures());
    for (int t = 0; t < 5; ++t) game.timer3();
    // What the surface shows: the last colour painted on each point.
    std::map<std::pair<float, float>, platform::rgb> shown;
    const auto& ops = window.drawn().points;
    // Starts at the second tick, 16 operations in. The order matters because neighbouring rings
    // overlap: 737, 1007 belongs to both the first and the second, and erasing after drawing would
    // leave a hole there.
    for (std::size_t i = 16; i < ops.size(); i += 16) {
        for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(ops[i + k].colour, background);
        for (std::size_t k = 8; k < 16; ++k) EXPECT_EQ(ops[i + k].colour, white);
    }
    // Later operations overwrite earlier ones at the same point, as on a real surface, so the map
    // ends with what a player would see.
    for (const auto& op : ops) shown[{op.x, op.y}] = op.colour;
    const int x = 752;
    // Five ticks of 15 bring the centre to 1067.
    const int y = 992 + 5 * 15;
    int white_points = 0;
    for (const auto& [where, colour] : shown) {
        const bool in_ring = std::abs(where.first - x) <= 15 && std::abs(where.second - y) <= 15 &&
                             !(where.first == x && where.second == y);
        if (colour == white) {
            ++white_points;
            EXPECT_TRUE(in_ring) << where.first << "," << where.second << " left behind";
        }
    }
    EXPECT_EQ(white_points, 8);
    const std::pair<float, float> centre{752.0F, static_cast<float>(y)};
    // This point was the bottom middle of the ring before (centre 1052, plus 15), so it is
    // background only because that ring was erased.
    EXPECT_EQ(shown[centre], background) << "the centre is hollow";
}

struct stop_case {
    const char* what;
    // The starting place, before the tick moves the bullet. Directions are 1 up, 2 down, 3 left
    // and 4 right.
    int x, y, direction;
    bool flies_on;
    // googletest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const stop_case& c, std::ostream* os) { *os << c.what; }
};

class bullet_stops : public game_fixture, public testing::WithParamInterface<stop_case> {};

TEST_P(bullet_stops, at_the_edge_of_the_flight_area_and_inside_a_zone) {
    const auto& c = GetParam();
    auto& b = game.state.bullets[3];  // the player's: nothing on these paths for it to strike
    b.x = static_cast<std::int16_t>(c.x);
    b.y = static_cast<std::int16_t>(c.y);
    b.direction = static_cast<std::int16_t>(c.direction);
    // -1 marks a bullet in flight and 0 an idle one. Setting the fields by hand allows starting
    // points that no muzzle would reach.
    b.active = -1;
    game.timer3();
    EXPECT_EQ(b.active, c.flies_on ? -1 : 0);
    // The full erase and draw happen even when the move ends the flight, so the last ring remains
    // on the surface.
    EXPECT_EQ(window.drawn().points.size(), 16U) << "drawn on the tick it stops too";
}

// Every start is one step of 15 short of the place being tested: 557 going left lands on 542 and
// flies on, while 542 lands on 527 and stops. The limits themselves still count as inside the
// flight area. For zones it is the reverse side that matters: with borders at 1024 and 1536, a
// bullet exactly on a border flies on, and only one strictly between them stops.
INSTANTIATE_TEST_SUITE_P(bounds, bullet_stops,
                         testing::Values(stop_case{"onto 542 from the right", 557, 752, 3, true},
                                         stop_case{"past 542 to 527", 542, 752, 3, false},
                                         stop_case{"onto 4056 from the left", 4041, 1200, 4, true},
                                         stop_case{"past 4056 to 4071", 4056, 1200, 4, false},
                                         stop_case{"onto 542 going up", 752, 557, 1, true},
                                         stop_case{"past 542 going up", 752, 542, 1, false},
                                         stop_case{"onto 4056 going down", 2048, 4041, 2, true},
                                         stop_case{"past 4056 going down", 2048, 4056, 2, false},
                                         stop_case{"on a zone's left border", 1024, 1100, 2, true},
                                         stop_case{"one twip inside it", 1025, 1100, 2, false},
                                         stop_case{"on a zone's top border", 1100, 1009, 2, true},
                                         stop_case{"on a zone's right border", 1536, 1100, 2, true},
                                         stop_case{"on a zone's bottom border", 1100, 1551, 1, true},
                                         stop_case{"inside the middle zone", 2100, 2100, 4, false},
                                         stop_case{"between a box and the next road", 1520, 1100, 2, false},
                                         stop_case{"along the middle of a road", 752, 1200, 2, true}));

TEST_F(bullet_flight, a_bullet_fired_down_between_crossings_stops_on_its_third_tick_in_block_0) {
    player().set_left(1152);
    player().set_top(512);
    core::bulletactivate(game.procedures());
    auto& b = game.state.bullets[3];
    // 1152 + 240, which lies between the zone borders 1024 and 1536, so the flight can last only
    // until y passes 1024.
    EXPECT_EQ(b.x, 1392);
    EXPECT_EQ(b.y, 992);
    game.timer3();
    game.timer3();
    // Two ticks reach 1022, still above the zone; the third reaches 1037 and is inside.
    EXPECT_EQ(b.active, -1);
    game.timer3();
    EXPECT_EQ(b.active, 0);
    EXPECT_EQ(b.x, 1392);
    EXPECT_EQ(b.y, 1037);
    game.timer3();  // a stopped bullet is skipped whole
    EXPECT_EQ(window.drawn().points.size(), 48U);
    // The last point drawn is the ring's bottom right corner, 15 beyond the centre each way: 1392
    // + 15 and 1037 + 15.
    EXPECT_EQ(window.drawn().points.back().x, 1407);
    EXPECT_EQ(window.drawn().points.back().y, 1052);
}

TEST_F(bullet_flight, bullets_move_in_index_order_within_a_tick) {
    for (int i = 0; i < 4; ++i) {
        auto& b = game.state.bullets[i];
        // Even indexes start at x 752 and odd ones at 1776, so the first two bullets can be told
        // apart by where they draw.
        b.x = static_cast<std::int16_t>(752 + 1024 * (i % 2));
        b.y = 1200;
        b.direction = 2;
        b.active = -1;
    }
    game.timer3();
    const auto& ops = window.drawn().points;
    ASSERT_EQ(ops.size(), 64U);
    EXPECT_EQ(ops[8].x, 737.0F);
    // Each bullet takes 16 operations, so index 24 is the first point drawn by the second bullet:
    // 1776 - 15.
    EXPECT_EQ(ops[24].x, 1761.0F);
    for (const auto& b : game.state.bullets) EXPECT_EQ(b.y, 1215);
}

TEST_F(bullet_flight, a_new_game_wipes_the_rings_and_the_next_flight_erases_the_old_points_again) {
    core::bulletactivate(game.procedures());
    game.timer3();
    click(game.item_named("one"));  // set-up clears the surface and idles every bullet
    EXPECT_TRUE(window.drawn().points.empty());
    EXPECT_EQ(game.state.bullets[3].active, 0);
    core::bulletactivate(game.procedures());
    game.timer3();
    const auto& ops = window.drawn().points;
    ASSERT_EQ(ops.size(), 16U);
    // The remembered points outlive set-up: the first erasure goes to the ring of the earlier
    // flight and not to 0, 0, although the surface has been cleared since.
    EXPECT_EQ(ops[0].x, 737);
    EXPECT_EQ(ops[0].y, 992);
    EXPECT_EQ(ops[0].colour, background);
}

TEST_F(bullet_flight, a_bullet_launched_while_paused_waits_at_its_muzzle) {
    click(game.item_named("one"));
    click(game.pause);
    // Key 32 is Space, which fires. The launch itself works during the pause, placing the bullet
    // at its muzzle; only the ticks that would move and draw it are held back.
    game.key_down(32, 0);
    window.beats(64);
    EXPECT_EQ(game.state.bullets[3].y, 992);
    EXPECT_TRUE(window.drawn().points.empty());
}

}  // namespace
