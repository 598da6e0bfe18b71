// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/keys_chooser.h"

namespace platform {

void keys_chooser::wait_for_key(key_slot slot) {
    waiting_ = slot;
    warning_.clear();
}

void keys_chooser::take(const key_place* place, std::string_view name) {
    if (!waiting_) return;
    if (!place) {
        warning_ = keys_words::cannot_choose;
        return;
    }
    const key_slot slot = *waiting_;
    waiting_.reset();
    warning_.clear();
    if (const std::optional<device_action> loser = chosen_.choose(slot.action, slot.index, place)) {
        warning_.append(name).append(" was taken by ").append(action_caption(*loser));
        warning_.append(", which now goes without it.");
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
