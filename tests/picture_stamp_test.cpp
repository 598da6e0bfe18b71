// SPDX-License-Identifier: GPL-3.0-or-later
// When a picture file is read again: a picture changed on disk must show at
// its very next load, and an unchanged one must cost no read.

#include <gtest/gtest.h>

#include "platform/picture_stamp.h"

namespace {

using platform::file_stamp;
using platform::last_read;

// Times are counted in nanoseconds.
constexpr std::int64_t second = 1'000'000'000;
// A fixed clock keeps the cases independent of the time of the run. It is 1.8e18 ns, and the
// farthest date below adds 2.3e18, which still fits in 64 bits.
constexpr std::int64_t now = 1'800'000'000 * second;

// The first three values stay the same so that cases differ in their times alone.
file_stamp written_at(std::int64_t modified, std::int64_t changed) { return {8, 1234, 600, modified, changed}; }

// In each case the answer follows the change time, not the modification time, which a copy can
// carry over from the old file. A file dated 2100 but changed an hour ago is settled; one dated an
// hour ago but changed a second ago is not.
TEST(picture_stamp, a_read_is_settled_once_the_file_was_left_alone) {
    struct settle_case {
        const char* what;
        file_stamp stamp;
        bool settled;
    };
    // The quiet time is two seconds: one nanosecond more than that is enough to be settled.
    const settle_case cases[] = {
        {"written an hour ago", written_at(now - 3600 * second, now - 3600 * second), true},
        {"written just now", written_at(now, now), false},
        {"written a second ago", written_at(now - second, now - second), false},
        {"written just over the quiet time ago", written_at(now - 2 * second - 1, now - 2 * second - 1), true},
        {"copied over just now under an old time", written_at(now - 3600 * second, now - second), false},
        {"touched into the next second", written_at(now + second, now), false},
        {"dated in the year 2100", written_at(now + 2'300'000'000 * second, now - 3600 * second), true},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::settled_at(c.stamp, now), c.settled) << c.what;
}

TEST(picture_stamp, a_file_is_read_again_unless_its_settled_stamp_is_unchanged) {
    const file_stamp old = written_at(now - 3600 * second, now - 3600 * second);
    // Works on a copy of old, so each case differs from the last read in the one field it changes.
    auto with = [&](auto change) {
        file_stamp s = old;
        change(s);
        return s;
    };
    // The flag known chooses between a remembered read and none at all, and settled is what that
    // read recorded about itself.
    struct read_case {
        const char* what;
        bool known;
        bool settled;
        file_stamp now_stamp;
        bool must_read;
    };
    // An unchanged stamp proves nothing after an unsettled read: a second write close to the first
    // may leave the same times and size, so the file has to be read again.
    const read_case cases[] = {
        {"never read", false, false, old, true},
        {"unchanged and settled", true, true, old, false},
        {"unchanged but read near a write", true, false, old, true},
        {"another size", true, true, with([](file_stamp& s) { s.size = 601; }), true},
        {"a new modification time", true, true, with([](file_stamp& s) { s.modified_ns += 1; }), true},
        {"copied over under its old time: the change time moves", true, true,
         with([](file_stamp& s) { s.changed_ns += second; }), true},
        {"replaced by another file", true, true, with([](file_stamp& s) { s.inode = 99; }), true},
        {"on another device", true, true, with([](file_stamp& s) { s.device = 9; }), true},
    };
    for (const auto& c : cases) {
        // Built for every case, but when known is false a null pointer is passed instead, which
        // means no earlier read.
        const last_read last{old, c.settled};
        EXPECT_EQ(platform::must_read(c.known ? &last : nullptr, c.now_stamp), c.must_read) << c.what;
    }
}

}  // namespace
