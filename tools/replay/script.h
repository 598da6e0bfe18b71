// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replay script: one event a line.
//
//   random V1 V2 ...   values for the random source, each a plain decimal below 1
//   key K              KeyDown with the virtual-key code K, 0..32767
//   timer N            the Timer event of TimerN (1..6) once, if it runs
//   tick               one 64 Hz heartbeat
//   click NAME         one, two, three, pause, exit, thisgame, about
//   answer yes|no      how every later end-of-game box is answered
//
// Blank lines and lines starting with '#' are skipped. Words are separated by
// single spaces; a trailing carriage return is dropped.

#include <optional>
#include <string>
#include <string_view>

#include "tools/replay/session.h"

namespace replay {

enum class line_kind { skip, event, error };

struct parsed_line {
    line_kind kind = line_kind::skip;
    event parsed;
    std::string text;   // the line as read, without a trailing carriage return
    std::string error;  // what is wrong with it
};

parsed_line parse_line(std::string_view line);

// A plain decimal below 1 as the nearest float, or nothing.
std::optional<float> parse_fraction(std::string_view word);

}  // namespace replay
