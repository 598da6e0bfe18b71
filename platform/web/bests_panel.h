// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What bests_panel.js does for the page's bests: their folder in the module's
// files filled from the page's IndexedDB and put back there, and the Bests
// panel, a modal <dialog> over the arena. Strings are UTF-8; a caption marks
// its access key with '&'; a row's cells are separated by tabs.

extern "C" {
// The folder made and filled with the files the page read from its store as it started.
void zorblat_bests_load(const char* folder);
// The folder's files put into the page's store in place of what it held.
void zorblat_bests_store(const char* folder);
// The panel's frame, made once: its title, the line shown with no best, Clear..., its question and answers, Close.
void zorblat_bests_frame(const char* title, const char* empty, const char* clear, const char* ask, const char* yes,
                         const char* no, const char* close);
// Clear...'s question shown or put away.
void zorblat_bests_asked(int asking);
// The rows emptied, under the columns' heads.
void zorblat_bests_begin(const char* head);
// A row: its cells, whether its recording proves it, and where that recording is, for Watch.
void zorblat_bests_row(const char* cells, int proved, const char* folder, const char* file, const char* watch);
void zorblat_bests_shown(int shown);
}
