// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spoken_text.h"

namespace core {

namespace {

// The caption without the space a non-negative number leads with.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    // A view into the caller's text, empty if that held only spaces; the functions below copy it
    // into a string before they return.
    return s;
}

}  // namespace

// The caption " 512, 512" becomes "Player at 512, 512"; only leading spaces go, the one after the
// comma stays.
std::string player_spoken(std::string_view caption) { return "Player at " + std::string(trimmed(caption)); }

// The index counts from 0 but is spoken from 1, so enemy 0 is "Enemy 1".
std::string enemy_spoken(int i, std::string_view caption) {
    return "Enemy " + std::to_string(i + 1) + " at " + std::string(trimmed(caption));
}

// Keeps what follows the colon: "HitPoint:  3" is spoken as "Hit points 3". A caption without a
// colon is used whole.
std::string hit_points_spoken(std::string_view caption) {
    const auto colon = caption.find(':');
    const std::string_view count = colon == std::string_view::npos ? caption : caption.substr(colon + 1);
    return "Hit points " + std::string(trimmed(count));
}

// Splits at the slash, so " 0/3" becomes "Captured 0 of 3".
std::string captured_spoken(std::string_view caption) {
    std::string_view count = trimmed(caption);
    std::string_view of;
    if (const auto slash = count.find('/'); slash != std::string_view::npos) {
        // The total must be taken first, since the next line cuts count off at the slash.
        of = count.substr(slash + 1);
        count = count.substr(0, slash);
    }
    std::string words = "Captured " + std::string(count);
    // Left out when there is no slash or nothing follows it, so the sentence does not end in a
    // bare "of".
    if (!of.empty()) words += " of " + std::string(of);
    return words;
}

std::string new_game_spoken(std::int16_t hit_points) {
    // Only exactly 1 takes the singular; 0 is spoken as "0 hit points".
    return "New game, " + std::to_string(hit_points) + (hit_points == 1 ? " hit point" : " hit points");
}

std::string pause_spoken(bool paused) { return paused ? "Paused" : "Resumed"; }

// The form's caption and a colon, then the label captions in stored order. They are not trimmed,
// so a caption such as " 0/3" ends up after two spaces.
std::string form_spoken(const platform::form_layout& form) {
    std::string words = form.caption + ":";
    for (const auto& line : form.labels) words += " " + line.caption;
    return words;
}

}  // namespace core
