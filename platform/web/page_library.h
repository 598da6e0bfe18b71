// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page's JavaScript (page_library.js) does for the C++ side: the
// canvas, the pictures, the DOM's labels, menus, panels and dialog. Strings
// are UTF-8; positions are the arena's pixels.

#include <cstdint>

extern "C" {
void zorblat_set_title(const char* caption);
// The languages the browser asks for (navigator.languages), best first, one a
// line (malloc'd, for the caller to free).
char* zorblat_player_languages();
// Fetches the page's catalogue of that file's name and waits, the page running
// on, for its entries flattened (page_catalogue.h; malloc'd, for the caller to
// free), or null when it cannot be read. The page's lang is then the catalogue's.
char* zorblat_load_catalogue(const char* file);
// The end-of-game box's buttons' words, '&' before an access key.
void zorblat_box_words(const char* yes, const char* no);
// The arena's canvas, painted from pixels: width x height RGBA quadruples in the module's memory.
void zorblat_canvas(int width, int height, const std::uint8_t* pixels);
// One marked rectangle: the drawing's pixels copied, and drawing clipped to it until paint_end.
void zorblat_paint_begin(int left, int top, int width, int height);
void zorblat_paint_block(int left, int top, int width, int height);
void zorblat_paint_picture(int picture, int left, int top);
void zorblat_paint_end();
// Fetches and decodes the page's files of these names, one a line, and
// waits, the page running on, until all are decoded or said missing.
void zorblat_load_pictures(const char* names);
// The picture decoded from the page's file of that path's name, or -1 (said once on the console).
int zorblat_picture(const char* path);
// A picture of width x height RGBA quadruples, made once.
int zorblat_make_picture(const std::uint8_t* rgba, int width, int height);
// align 0 left (left is its left edge), 1 right (left is its right edge), 2 centre (its middle).
// panel -1 is the arena. families: a CSS font-family list.
void zorblat_add_label(int label, int panel, int left, int top, int align, int font_px, int bold, int italic,
                       const char* families, const char* text);
// spoken: what a screen reader says for it (its aria-label), or null for the text itself.
void zorblat_label_text(int label, const char* text, const char* spoken);
// A label given words before whose words are unchanged: its text alone.
void zorblat_label_shown(int label, const char* text);
// The label's role (platform::role_name), as its data-role.
void zorblat_label_role(int label, const char* role);
// A setting's value: its length in UTF-8 bytes, -1 when none is kept; copied
// into buffer, cut to size bytes with the terminating zero.
int zorblat_setting_length(const char* name);
void zorblat_setting_copy(const char* name, char* buffer, int size);
// 1 when the value was kept, 0 when the browser would not keep it.
int zorblat_setting_set(const char* name, const char* value);
// The sound cues, file names one a line, fetched and decoded in the background.
void zorblat_sound_load(const char* files);
// Cue number n (in the order loaded) panned -1..1 at a playback rate; silence until decoded.
void zorblat_sound_play(int cue, float pan, float rate);
// The loudness of every cue, 0 to 1; 0 also stops what plays.
void zorblat_sound_volume(float level);
// A key press as the keyboard's (the browser's name of the key and the shift state; held: an
// auto-repeat), delivered soon after.
void zorblat_press_key(const char* key, int shift, int held);
// Says the words through the page's live region.
void zorblat_announce(const char* words);
// parent -1: a menu of the menu bar. caption marks its access key with '&'.
void zorblat_add_menu(int item, int parent, const char* caption, const char* shortcut, int opens_menu);
void zorblat_menu_state(int item, int checked, int enabled);
// What the item is to a screen reader: 0 a command, 1 one of a choice, 2 a toggle.
void zorblat_menu_kind(int item, int kind);
void zorblat_add_panel(int panel, const char* caption, int width, int height);
void zorblat_panel_shown(int panel, int shown);
int zorblat_panel_visible(int panel);
// Shows the modal dialog and waits, the page running on, for its answer:
// yes when its Yes is clicked, no when its No or its close button is, or what
// zorblat_box_key answered for a key. While a recording is watched
// (answer_after_ms > 0) the buttons do nothing: it answers answer once it has
// stood answer_after_ms, and leave when its close button, the exit item's
// shortcut or a key zorblat_box_key says so ends the watching first.
int zorblat_ask(const char* prompt, const char* title, const char* spoken_title, int yes, int no, int answer_after_ms,
                int answer, int leave);
// A recording is watched: item is the exit item, the one the page's menus and
// shortcuts still reach (the dialog's too).
void zorblat_watch_only(int item);
// The recording the page kept over its reload to be watched, written into the
// module's files: its name there (malloc'd, for the caller to free), or null
// when there is none.
char* zorblat_watched_file();
// The play-back's one line, shown on the page (and on the console).
void zorblat_watch_told(const char* line);
// Whether the browser says the player asks for more contrast
// (prefers-contrast: more, or forced colours).
int zorblat_desktop_high_contrast();
// The page in the high-contrast look, or in the game's own; in it, the
// pictures' pixels of the colour from (0xRRGGBB) are shown as to.
void zorblat_set_high_contrast(int on, int from, int to);
// The dialog's focus to its other button.
void zorblat_box_next_button();
// The page's closing line: the game has ended.
void zorblat_show_end();
// Unwinds every C++ frame to the page's event loop: nothing after it runs.
[[noreturn]] void zorblat_unwind();
// The arena is built and its first frame painted: the page starts its 64 Hz
// heartbeat (re-armed to each next deadline k x 1/64 s, so that the beats
// never drift, a late one skipping the deadlines it missed rather than
// bursting), each beat painting what changed, the clock held or not.
void zorblat_start();
// The heartbeat's pace: milliseconds from one beat to the next.
void zorblat_set_pace(double period_ms);
}
