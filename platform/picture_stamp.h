// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a picture file must be read again, and when the picture decoded from
// it last time still stands. A load the folder's watch cannot vouch for looks
// at the file with one stat(): a picture changed on disk shows at its very
// next load, yet an unchanged file costs no open, read or decode. File systems keep times in coarse ticks, so
// a stamp vouches for the bytes only once the file had been left alone for a
// while when it was read; a file written near its last read is read again and
// its bytes compared.

#include <cstdint>

namespace platform {

// What stat() tells of a file: enough to see that it was rewritten, even
// when copied over under its old modification time (the change time moves).
struct file_stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;  // since the epoch
    std::int64_t changed_ns = 0;
    friend bool operator==(const file_stamp&, const file_stamp&) = default;
};

// How long a file must have been left alone before a read of it is taken
// as settled.
inline constexpr std::int64_t quiet_ns = 2'000'000'000;

// Whether a file with this stamp, read at now_ns, had been left alone. A
// time in the future (a clock set wrong, an archive from far ahead) is no
// sign of a recent write: such a file counts as changed only when its stamp
// changes again.
bool settled_at(const file_stamp& stamp, std::int64_t now_ns);

// What was known of a file after its last read.
struct last_read {
    file_stamp stamp;
    bool settled = false;
};

// Whether the file must be read again: never read, its stamp changed since,
// or its last read was too close to a write for the stamp to vouch for it.
bool must_read(const last_read* last, const file_stamp& now);

}  // namespace platform
