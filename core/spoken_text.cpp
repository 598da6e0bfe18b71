// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spoken_text.h"

#include "platform/common/translation.h"

namespace core {

namespace {

// The caption without the space a non-negative number leads with.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

}  // namespace

using platform::filled;
using platform::translated;

std::string player_spoken(std::string_view caption) {
    //: Where the player's sprite is: %1 is its Left and Top in twips, "512, 512".
    return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Player at %1")), trimmed(caption));
}

std::string enemy_spoken(int i, std::string_view caption) {
    //: Where an enemy is: %1 its number, 1 to 3; %2 its Left and Top in twips, "3584, 512".
    return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Enemy %1 at %2")), std::to_string(i + 1),
                  trimmed(caption));
}

std::string hit_points_spoken(std::string_view caption) {
    const auto colon = caption.find(':');
    const std::string_view count = colon == std::string_view::npos ? caption : caption.substr(colon + 1);
    //: The player's hit points, heard when they change: %1 is 0 to 3.
    return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Hit points %1")), trimmed(count));
}

std::string captured_spoken(std::string_view caption) {
    std::string_view count = trimmed(caption);
    std::string_view of;
    if (const auto slash = count.find('/'); slash != std::string_view::npos) {
        of = count.substr(slash + 1);
        count = count.substr(0, slash);
    }
    //: The enemies captured so far, %1, of all of them, %2 (3).
    if (!of.empty()) return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Captured %1 of %2")), count, of);
    //: The enemies captured so far, %1, where the label shows no total.
    return filled(translated("spoken", ZORBLAT_TEXT("spoken", "Captured %1")), count);
}

std::string new_game_spoken(std::int16_t hit_points) {
    const std::string count = std::to_string(hit_points);
    //: A game begins with its one hit point.
    if (hit_points == 1) return filled(translated("spoken", ZORBLAT_TEXT("spoken", "New game, 1 hit point")), count);
    //: A game begins with %1 hit points: 2 or 3.
    return filled(translated("spoken", ZORBLAT_TEXT("spoken", "New game, %1 hit points")), count);
}

std::string pause_spoken(bool paused) {
    //: The game is paused (Ctrl+P).
    if (paused) return translated("spoken", ZORBLAT_TEXT("spoken", "Paused"));
    //: The game goes on after a pause.
    return translated("spoken", ZORBLAT_TEXT("spoken", "Resumed"));
}

// Read out in the words the window shows.
std::string form_spoken(const platform::form_layout& form) {
    std::string words = translated("window", form.caption);
    words += ':';
    for (const auto& line : form.labels) {
        words += ' ';
        words += translated("label", line.caption);
    }
    return words;
}

}  // namespace core
