// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_keys.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/common/key_names.h"
#include "platform/common/key_settings.h"
#include "platform/common/key_state.h"
#include "platform/common/translation.h"
#include "platform/web/keys_panel.h"

namespace platform::web {

namespace {

page_keys* the_keys = nullptr;  // the page has one set

// The Keys panel's words in the player's language, as the Qt window's are.
std::string text(std::string_view s) { return platform::translated("keys", s); }

bool is_action(int action) { return action >= 0 && action < static_cast<int>(every_action.size()); }

// The letter after a caption's '&', in upper case, or 0.
char access_key(std::string_view caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string_view::npos || at + 1 >= caption.size()) return 0;
    const char c = caption[at + 1];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A preset's button is reached by its first letter with Alt, as a menu's item
// is; the arrows' by the letter its translation marks (WASD and hjkl are the keys themselves).
std::string with_access_key(key_preset preset) {
    if (preset == key_preset::arrows) return text(ZORBLAT_TEXT("keys", "&Arrows"));
    return "&" + std::string(preset_caption(preset));
}

}  // namespace

void page_keys::use(platform::settings& store) {
    the_keys = this;
    store_ = &store;
    const loaded_keys loaded = load_keys(store);
    if (!loaded.problem.empty()) std::fprintf(stderr, "%s\n", loaded.problem.c_str());
    keys_ = loaded.keys;
}

void page_keys::make_frame() {
    if (framed_) return;
    framed_ = true;
    zorblat_keys_frame(text(keys_words::title).c_str(), text(keys_words::presets).c_str(),
                       text(keys_words::restore).c_str(), text(keys_words::ok).c_str(),
                       text(keys_words::cancel).c_str());
    for (std::size_t a = 0; a < every_action.size(); ++a) {
        zorblat_keys_row(static_cast<int>(a), text(action_caption(every_action[a])).c_str(),
                         static_cast<int>(key_choice::slot_count), text(keys_words::clear).c_str());
    }
    for (std::size_t p = 0; p < every_preset.size(); ++p)
        zorblat_keys_preset(static_cast<int>(p), with_access_key(every_preset[p]).c_str());
}

void page_keys::open(std::function<void()> closed) {
    if (chooser_) return;
    make_frame();
    chooser_.emplace(keys_);
    closed_ = std::move(closed);
    show();
    zorblat_keys_shown(1);
}

void page_keys::wait_for_key(int action, int slot) {
    if (!chooser_ || !is_action(action) || slot < 0 || slot >= static_cast<int>(key_choice::slot_count)) return;
    chooser_->wait_for_key({every_action[static_cast<std::size_t>(action)], static_cast<std::size_t>(slot)});
    show();
}

void page_keys::clear(int action) {
    if (!chooser_ || !is_action(action)) return;
    chooser_->clear(every_action[static_cast<std::size_t>(action)]);
    show();
}

void page_keys::preset(int preset) {
    if (!chooser_ || preset < 0 || preset >= static_cast<int>(every_preset.size())) return;
    chooser_->choose(key_choice(every_preset[static_cast<std::size_t>(preset)]));
    show();
}

void page_keys::restore() {
    if (!chooser_) return;
    chooser_->choose(key_choice());
    show();
}

void page_keys::close(bool accepted) {
    if (!chooser_) return;
    if (accepted && chooser_->chosen() != keys_) {
        keys_ = chooser_->chosen();
        if (!save_keys(*store_, keys_))
            std::fprintf(stderr,
                         "zorblat: settings: this browser would not keep the keys; they hold until the page "
                         "is closed\n");
    }
    chooser_.reset();
    zorblat_keys_shown(0);
    if (closed_) std::exchange(closed_, nullptr)();
}

bool page_keys::key(const key_place* place, std::string_view key, std::string_view upper, bool auto_repeat,
                    std::int16_t shift) {
    if (!chooser_) return false;
    // While a slot waits every key is the answer, Escape and Space too.
    if (chooser_->waiting()) {
        if (auto_repeat) return true;
        if (place && shift == 0) names_.learn(*place, key, upper);
        chooser_->take(place, place ? names_.name(*place) : std::string_view{});
        show();
        return true;
    }
    const std::int16_t code = key_by_name(key, upper);
    if (shift == 0 && code == keys::escape) {
        close(false);
        return true;
    }
    // Enter is OK's, as a window's default button has it; Space presses the
    // button that has the focus, and Tab moves it, as the browser does.
    if (shift == 0 && code == keys::enter) {
        close(true);
        return true;
    }
    if (shift == shift_state(false, false, true) && code >= keys::letter_a && code < keys::letter_a + 26) {
        const char letter = static_cast<char>('A' + (code - keys::letter_a));
        for (std::size_t p = 0; p < every_preset.size(); ++p) {
            if (access_key(with_access_key(every_preset[p])) != letter) continue;
            preset(static_cast<int>(p));
            return true;
        }
        if (access_key(text(keys_words::restore)) == letter) {
            restore();
            return true;
        }
    }
    return code != keys::tab && code != keys::space;
}

void page_keys::show() {
    if (!chooser_) return;
    for (std::size_t a = 0; a < every_action.size(); ++a) {
        for (std::size_t s = 0; s < key_choice::slot_count; ++s) {
            const bool waiting = chooser_->waiting() == key_slot{every_action[a], s};
            const key_place* place = chooser_->chosen().key_of(every_action[a], s);
            // A key's name is the layout's, in no catalogue.
            const std::string shown = waiting ? text(keys_words::waiting)
                                      : place ? std::string(names_.name(*place))
                                              : text(keys_words::no_key);
            zorblat_keys_slot_text(static_cast<int>(a), static_cast<int>(s), shown.c_str(), waiting ? 1 : 0);
        }
    }
    zorblat_keys_warning(chooser_->warning().c_str());
}

}  // namespace platform::web

extern "C" {
// From the Keys panel: a slot's button asks for a key.
EMSCRIPTEN_KEEPALIVE void zorblat_keys_wait(int action, int slot) {
    if (platform::web::the_keys) platform::web::the_keys->wait_for_key(action, slot);
}
EMSCRIPTEN_KEEPALIVE void zorblat_keys_clear(int action) {
    if (platform::web::the_keys) platform::web::the_keys->clear(action);
}
EMSCRIPTEN_KEEPALIVE void zorblat_keys_use_preset(int preset) {
    if (platform::web::the_keys) platform::web::the_keys->preset(preset);
}
EMSCRIPTEN_KEEPALIVE void zorblat_keys_restore() {
    if (platform::web::the_keys) platform::web::the_keys->restore();
}
// OK (1) or Cancel and the panel's close button (0).
EMSCRIPTEN_KEEPALIVE void zorblat_keys_close(int accepted) {
    if (platform::web::the_keys) platform::web::the_keys->close(accepted != 0);
}
// A key pressed while the panel is open, by its place (KeyboardEvent.code)
// and its name: 1 when the panel took it, 0 for the browser to act on.
EMSCRIPTEN_KEEPALIVE int zorblat_keys_key(const char* code, const char* key, const char* upper, int auto_repeat,
                                          int shift, int control, int alt) {
    if (!platform::web::the_keys) return 0;
    return platform::web::the_keys->key(platform::place_of_code(code), key, upper, auto_repeat != 0,
                                        platform::shift_state(shift != 0, control != 0, alt != 0))
               ? 1
               : 0;
}
// One entry of the browser's layout map: what the layout types at the place.
EMSCRIPTEN_KEEPALIVE void zorblat_keys_name(const char* code, const char* key, const char* upper) {
    const platform::key_place* place = platform::place_of_code(code);
    if (platform::web::the_keys && place) platform::web::the_keys->learn(*place, key, upper);
}
// The layout map has been read: the panel shows the names it gave.
EMSCRIPTEN_KEEPALIVE void zorblat_keys_refresh() {
    if (platform::web::the_keys) platform::web::the_keys->show();
}
}
