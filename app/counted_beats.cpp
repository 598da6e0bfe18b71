// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/counted_beats.h"

namespace app {

platform::timer& counted_beats::add_timer(int interval_ms, std::function<void()> on_timer) {
    if (!heartbeat_added_) {
        heartbeat_added_ = true;
        // Shorter than a beat: the real clock fires it once at every
        // heartbeat, and never while it is held.
        inner_.add_timer(1, [this] {
            if (driver_) {
                driver_();
            } else {
                beat();
            }
        });
    }
    return clock_.add(interval_ms, std::move(on_timer));
}

}  // namespace app
