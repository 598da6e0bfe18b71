// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/keys_chooser.h"

#include "platform/common/translation.h"

namespace platform {

void keys_chooser::wait_for_key(key_slot slot) {
    waiting_ = slot;
    warning_.clear();
}

void keys_chooser::take(const key_place* place, std::string_view name) {
    if (!waiting_) return;
    if (!place) {
        warning_ = translated("keys", keys_words::cannot_choose);
        return;
    }
    const key_slot slot = *waiting_;
    waiting_.reset();
    warning_.clear();
    if (const std::optional<device_action> loser = chosen_.choose(slot.action, slot.index, place)) {
        // In the player's language where a front end installed one; English otherwise.
        //: Under the keys when the key chosen was another action's: %1 the key ("A", "Space"), %2 that action
        //: ("Up"), which no longer has it.
        const std::string_view taken = ZORBLAT_TEXT("keys", "%1 was taken by %2, which now goes without it.");
        warning_ = filled(translated("keys", taken), name, translated("keys", action_caption(*loser)));
    }
}

void keys_chooser::clear(device_action action) {
    waiting_.reset();
    for (std::size_t s = 0; s < key_choice::slot_count; ++s) chosen_.choose(action, s, nullptr);
    warning_.clear();
}

void keys_chooser::choose(const key_choice& keys) {
    waiting_.reset();
    chosen_ = keys;
    warning_.clear();
}

}  // namespace platform
