// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What keys_panel.js does for page_keys: the Keys panel, a modal <dialog>
// over the arena. Strings are UTF-8; a caption marks its access key with '&'.

extern "C" {
// The panel's frame, made once: its title and its buttons' words.
void zorblat_keys_frame(const char* title, const char* presets, const char* restore, const char* ok,
                        const char* cancel);
// Action number action's row (in every_action's order): its caption, its key slots, its Clear button.
void zorblat_keys_row(int action, const char* caption, int slots, const char* clear);
// Preset number preset's button (in every_preset's order).
void zorblat_keys_preset(int preset, const char* caption);
// The text of a slot's button, and whether it waits for a key (it then has the keyboard).
void zorblat_keys_slot_text(int action, int slot, const char* text, int waiting);
void zorblat_keys_warning(const char* text);
// Shows the panel, the browser's layout map asked for the keys' names, or hides it.
void zorblat_keys_shown(int shown);
}
