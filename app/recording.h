// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording a game as it is played: the replay script of everything the game
// received. It stands between the game and the real window and random source,
// and writes, for every event the game was given, the random values it
// draws (drawn ahead, below), how a box it opened was answered, and the event itself: a key press,
// a menu click or a heartbeat ("tick"). Keys and clicks that never reached
// the game (the menus' own keys, keys while the box is open) are not written,
// as the game never saw them.
//
// Nearly every beat draws a few values, some nine tenths of the file. So that
// an hour of play stays small, values are drawn from the source ahead, up to
// values_a_line at once, and written as one "random" line before the event
// that draws the first of them; each is written in the fewest digits that
// read back as the same float, without the 0 before the point (".25"). The
// file may end with values never drawn, which a replay leaves unused.
//
// The file holds whole events only, always. An event is written at its place
// (just after the last whole one) once the next one begins, or when the
// recording ends. The event that opens the end-of-game box is written before
// the box shows, as answered No, the answer a program ended with the box open
// gave; once the box is answered it is written again over itself, with its
// answer and the draws made after the box. A write that fails cuts the file
// back to its last whole event and stops the recording with one line.
//
// The window must count heartbeats rather than read the clock (each beat
// exactly 1/64 s, none while the clock is held), as the headless game does.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <sys/types.h>

#include "app/record_target.h"  // where the file comes from
#include "app/window_between.h"
#include "platform/platform.h"

namespace app {

class game;

// Values a "random" line holds at most: some 600 bytes of the game's draws.
inline constexpr std::size_t values_a_line = 64;

class recording final : public window_between, public platform::random_source {
public:
    // Takes fd, a regular file open for writing at its start, and closes it;
    // path names it in messages.
    recording(platform::window& inner, platform::random_source& source, int fd, std::string path);
    ~recording() override;
    recording(const recording&) = delete;
    recording& operator=(const recording&) = delete;

    // The game whose menu items the clicks are named after.
    void names_from(const game& g) { game_ = &g; }
    // Writes the event under way, as it stands: for a program about to end
    // between events. With the box open, what is on disk stays (answered No).
    void write_pending() { finish(); }
    // Whether a write failed, so that the recording stopped short.
    bool failed() const { return failed_; }

    // The random source, as the game sees it.
    float next() override;

    platform::menu_item& add_menu_item(platform::menu_item* parent, const std::string& caption,
                                       const std::string& shortcut, std::function<void()> on_click) override;
    platform::timer& add_timer(int interval_ms, std::function<void()> on_timer) override;
    void on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) override;
    int ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) override;

private:
    // A new event begins: the last one is written.
    void begin(std::string line);
    void finish();
    // The event under way as script lines, answered so.
    std::string text_of(int answer) const;
    // Puts text just after the last whole event, over whatever stood there;
    // on a failure cuts the file back to its last whole event and says so.
    bool put(const std::string& text);

    // Draws the next values ahead, and adds their line to the event under way.
    void draw_ahead();

    platform::random_source& source_;
    int fd_;
    std::string path_;
    const game* game_ = nullptr;
    bool beat_timer_added_ = false;
    bool failed_ = false;
    off_t whole_ = 0;           // bytes of whole events in the file
    std::size_t put_size_ = 0;  // bytes of the event under way already in the file
    bool box_open_ = false;
    std::string line_;  // the event under way, empty before the first
    // The values drawn ahead, the game's next draws from ahead_[next_ahead_]
    // on, and the "random" lines of those drawn since the event began.
    std::array<float, values_a_line> ahead_{};
    std::size_t ahead_count_ = 0;
    std::size_t next_ahead_ = 0;
    std::string random_lines_;
    int answer_ = 0;  // of a box it opened, or 0
};

}  // namespace app
