// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label as real DOM text over the arena or in a panel, for the eye and for
// screen readers alike. It keeps the edge its alignment names (left, right
// or centre) as its text changes: the page's CSS anchors it there.

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/web/page_announcer.h"

namespace platform::web {

class dom_label final : public platform::label {
public:
    // panel -1: on the arena. An announced label's changes are said through the announcer.
    dom_label(int id, int panel, const label_layout& design, page_announcer& announcer);
    void set_caption(std::string_view text) override;
    std::string caption() const override { return caption_; }
    // The page's count speaks with its caption already ("Captured 0 of 3").
    void set_caption_for(platform::label& /*shown*/) override {}
    // Its words made anew from the game as it stands, the caption unchanged.
    void refresh_words() const { show(false); }

private:
    // The text and its spoken words on the page; a change of an announced label is said too.
    void show(bool changed) const;

    // The caption as the page shows it: a label's words in the player's language, its numbers as they are.
    std::string shown() const;

    int id_;
    std::string caption_;
    bool words_;
    std::function<std::string(std::string_view)> spoken_;
    bool announced_;
    // The words last given to the page: an enemy's change at each step, its words at a new cell or heading.
    mutable std::optional<std::string> spoken_given_;
    page_announcer& announcer_;
};

// A font's size in pixels, as at 96 dots to the inch: 9.75 points are 13 pixels.
int font_pixels(float points);
// The font's families as a CSS font-family list.
std::string css_families(const font_choice& font);

}  // namespace platform::web
