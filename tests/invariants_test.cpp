// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's invariants: quiet on a sound game, and each one catches its fault.

#include <gtest/gtest.h>

#include <functional>

#include "tools/replay/invariants.h"

namespace {

// Each case is one fault put into a fresh session. The spoil function makes the change, field is
// the name check_invariants must then report, and what is the text gtest prints for the case
// through PrintTo.
struct fault_case {
    const char* what;
    std::function<void(replay::session&)> spoil;
    const char* field;
    friend void PrintTo(const fault_case& c, std::ostream* os) { *os << c.what; }
};

class invariants : public testing::TestWithParam<fault_case> {};

// The first check shows the fresh session is sound, so whatever the second check reports comes
// from spoil. One change may break several rules at once: 4 hit points also leave Label3 stale,
// yet the case expects hit_points. The table therefore fixes which rule is reported first as well.
TEST_P(invariants, name_the_field_a_fault_breaks) {
    replay::session s;
    ASSERT_FALSE(replay::check_invariants(s).has_value());
    GetParam().spoil(s);
    const auto v = replay::check_invariants(s);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->field, GetParam().field) << v->detail;
}

INSTANTIATE_TEST_SUITE_P(
    faults, invariants,
    testing::Values(
        fault_case{"a player inside a block cell",
                   [](replay::session& s) { s.game.Image1->set_left(1024), s.game.Image1->set_top(1024); }, "player"},
        fault_case{"a player off the grid", [](replay::session& s) { s.game.Image1->set_left(513); }, "player"},
        fault_case{"an enemy outside the arena", [](replay::session& s) { s.game.enemy[0]->set_top(3648); }, "enemy 0"},
        fault_case{"two sprites meeting", [](replay::session& s) { s.game.enemy[2]->set_left(960); }, "player"},
        fault_case{"a capture not counted",
                   [](replay::session& s) {
                       // Moving the enemy out to the captured place makes it agree with alive
                       // being 0, which leaves the count as the thing that is wrong. Without the
                       // move this would be the next case, reported as enemy 1.
                       s.game.enemy[1]->set_left(4372);
                       s.game.enemy[1]->set_top(1034);
                       s.game.state.enemies[1].alive = 0;
                   },
                   "captured_count"},
        fault_case{"an enemy captured but still in the arena",
                   [](replay::session& s) { s.game.state.enemies[1].alive = 0; }, "enemy 1"},
        fault_case{"more hit points than chosen", [](replay::session& s) { s.game.state.hit_points = 4; },
                   "hit_points"},
        fault_case{"a bullet flying off the arena",
                   [](replay::session& s) {
                       // A sprite on the right road at 3584 is 480 wide and ends at 4064, so 4100
                       // lies beyond it.
                       s.game.state.bullets[2] = core::bullet_state{4100, 752, 4, -1};
                   },
                   "bullet 2"},
        fault_case{"a stale position label", [](replay::session& s) { s.game.Label1->set_caption(" 512, 576"); },
                   "Label1"},
        fault_case{"a stale hit-point label", [](replay::session& s) { s.game.state.hit_points = 2; }, "Label3"}));

// The counterpart of the table: a legal state right at the limit. The bound has to include 512
// itself, or every shot to the left from the left road would be reported.
TEST(invariants_detail, a_bullet_waiting_at_its_muzzle_on_an_outer_road_is_sound) {
    replay::session s;
    s.game.state.player_facing = 3;  // from Left 512 facing left: the muzzle is x 512
    s.game.key_down(32, 0);
    EXPECT_EQ(s.game.state.bullets[3].x, 512);
    EXPECT_FALSE(replay::check_invariants(s).has_value());
}

}  // namespace
