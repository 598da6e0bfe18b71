// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_stamp.h"

namespace platform {

namespace {
// Both ends are included: a time exactly 2 s from now_ns is still near.
bool near(std::int64_t t, std::int64_t now_ns) { return t >= now_ns - quiet_ns && t <= now_ns + quiet_ns; }
}  // namespace

bool settled_at(const file_stamp& stamp, std::int64_t now_ns) {
    return !near(stamp.modified_ns, now_ns) && !near(stamp.changed_ns, now_ns);
}

// The null test must come first, as the later ones read through last.
bool must_read(const last_read* last, const file_stamp& now) {
    return last == nullptr || !last->settled || !(last->stamp == now);
}

}  // namespace platform
