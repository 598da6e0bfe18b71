// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/dom_label.h"

#include <cmath>

#include "platform/common/label_place.h"
#include "platform/common/translation.h"
#include "platform/web/page_library.h"

namespace platform::web {

// Adds a label to the page once and afterwards sends only its text. The constructor turns the
// design's twips and points into an anchor, an alignment and a font in pixels, then calls
// show(false), which sets the spoken words without announcing them. set_caption() calls show(true)
// when the text differs.
int font_pixels(float points) { return static_cast<int>(std::lround(points * 96.0F / 72.0F)); }

// The font's families in CSS, each quoted, then the generic family of its kind.
std::string css_families(const font_choice& font) {
    std::string css;
    for (const auto& family : font.families) {
        std::string quoted;
        for (const char ch : family) {
            // A quote or backslash would end or escape the quoted CSS name, so both are dropped.
            if (ch != '"' && ch != '\\') quoted += ch;
        }
        css += '"' + quoted + "\", ";
    }
    return css + (font.fixed_pitch ? "monospace" : "sans-serif");
}

dom_label::dom_label(int id, int panel, const label_layout& design, page_announcer& announcer)
    : id_(id),
      caption_(design.caption),
      words_(design.role == label_role::text || design.role == label_role::heading),
      spoken_(design.spoken),
      announced_(design.announced),
      announcer_(announcer) {
    int align = 0;
    if (design.align == text_align::right) align = 1;
    if (design.align == text_align::centre) align = 2;
    zorblat_add_label(id_, panel, label_anchor(design), label_top(design), align, font_pixels(design.font.points),
                      design.font.bold ? 1 : 0, design.font.italic ? 1 : 0, css_families(design.font).c_str(),
                      shown().c_str());
    zorblat_label_role(id_, platform::role_name(design.role));
    show(false);
}

// Words are shown in the player's language; numbers and positions, the
// game's look, as they are (and cost no look-up as they change).
std::string dom_label::shown() const { return words_ ? platform::translated("label", caption_) : caption_; }

void dom_label::show(bool changed) const {
    const std::string words = words_ ? shown() : std::string();
    const char* text = words_ ? words.c_str() : caption_.c_str();
    if (!spoken_) {
        zorblat_label_text(id_, text, nullptr);
        return;
    }
    // What is heard is made from the English caption: core/spoken_text translates it.
    const std::string spoken = spoken_(caption_);
    if (spoken == spoken_given_) {
        zorblat_label_shown(id_, text);
    } else {
        zorblat_label_text(id_, text, spoken.c_str());
        spoken_given_ = spoken;
    }
    if (announced_ && changed) announcer_.say_label(spoken);
}

void dom_label::set_caption(std::string_view text) {
    if (text == caption_) return;  // the same text: the page is not touched
    caption_ = std::string(text);
    show(true);
}

}  // namespace platform::web
