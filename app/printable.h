// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outside bytes (a file's name, a line of a script) as a message may show
// them on a terminal: read as UTF-8, every character that is not printable
// is written as escapes of its bytes (\xNN), so that no control character,
// C0 or C1 (U+009B is a terminal's CSI), no byte of broken UTF-8 and no
// invisible reordering mark reaches the terminal raw. A backslash itself
// stays as it is.

#include <string>
#include <string_view>

namespace app {

std::string printable(std::string_view text);

}  // namespace app
