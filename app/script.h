// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replay script: one event a line. zorblat-replay reads it to run the
// game headless; the real window writes it while a game is recorded and
// reads it to play one back.
//
//   random V1 V2 ...   values for the random source, each a plain decimal below 1
//   key K              KeyDown with the virtual-key code K, 0..32767
//   timer N            the Timer event of TimerN (1..6) once, if it runs
//   tick               one 64 Hz heartbeat
//   click NAME         a menu item by its script name (app/menu_items.cpp)
//   answer yes|no      how every later end-of-game box is answered
//
// Blank lines and lines starting with '#' are skipped. Words are separated by
// single spaces; a trailing carriage return is dropped. Whole numbers may
// carry any count of leading zeros.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

enum class event_kind { random, key, timer, tick, click, answer };

struct event {
    event_kind kind = event_kind::tick;
    std::vector<float> values;  // random
    int number = 0;             // key code, timer index
    std::string name;           // menu item, or "yes" / "no"
};

enum class line_kind { skip, event, error };

struct parsed_line {
    line_kind kind = line_kind::skip;
    event parsed;
    std::string text;   // the line as read, without a trailing carriage return
    std::string error;  // what is wrong with it
};

parsed_line parse_line(std::string_view line);
// The same into out, whose storage is kept: a play-back reads a line a beat
// and allocates nothing for it once its first lines were read.
void parse_line(std::string_view line, parsed_line& out);

// A plain decimal below 1 as the nearest float, or nothing.
std::optional<float> parse_fraction(std::string_view word);

// A value of the random source written as the shortest plain decimal that
// parse_fraction reads back as the very same float.
std::string fraction_text(float value);

}  // namespace script
