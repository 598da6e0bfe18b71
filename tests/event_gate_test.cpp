// SPDX-License-Identifier: GPL-3.0-or-later
// The gate every front end delivers the game's events through.

#include <gtest/gtest.h>

#include "platform/common/event_gate.h"

namespace {

struct gate_fixture : testing::Test {
    int ends = 0;
    platform::event_gate gate{[this] { ++ends; }};
};

TEST_F(gate_fixture, a_handler_that_ends_the_program_ends_the_gate_once) {
    EXPECT_TRUE(gate.deliver([] {}));
    bool rest_ran = false;
    EXPECT_FALSE(gate.deliver([&] {
        throw platform::program_ended{};
        rest_ran = true;
    }));
    EXPECT_FALSE(rest_ran);
    EXPECT_EQ(ends, 1);
    int ran = 0;
    EXPECT_FALSE(gate.deliver([&] { ++ran; }));
    gate.end();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(ends, 1);
}

// Where nothing can be caught (a web page), the handler ends the gate itself.
TEST_F(gate_fixture, a_handler_that_ends_the_gate_itself_did_not_run_to_its_end) {
    EXPECT_FALSE(gate.deliver([&] { gate.end(); }));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(gate.ended());
}

TEST_F(gate_fixture, while_closed_nothing_passes) {
    int ran = 0;
    gate.close(true);
    EXPECT_FALSE(gate.deliver([&] { ++ran; }));
    gate.close(false);
    EXPECT_TRUE(gate.deliver([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ends, 0);
}

}  // namespace
