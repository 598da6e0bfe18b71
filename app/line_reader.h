// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a script, read from a file descriptor through a buffer of a
// fixed size, so that no input (a file of one endless line, /dev/zero) costs
// more memory than the longest line the script allows. A read that fails is
// told apart from the end of the file, and a last line with no newline after
// it is told apart from a whole one: a file cut short there holds only part
// of its last event.

#include <array>
#include <cstddef>
#include <string>

namespace script {

// Far longer than any line the script has; a longer one is no script.
inline constexpr std::size_t longest_line = 4096;

class line_reader {
public:
    // Reads fd from where it stands; does not close it.
    explicit line_reader(int fd) : fd_(fd) {}

    enum class got {
        line,       // a whole line, in line (without its newline)
        end,        // the end of the file, after a whole line
        cut_short,  // the end of the file in the middle of a line
        too_long,   // a line longer than longest_line
        failed,     // a read failed: error() says why
    };
    got next(std::string& line);
    // The number of the line last read (or cut short, or too long), from 1.
    long number() const { return number_; }
    int error() const { return error_; }

private:
    bool fill();

    int fd_;
    std::array<char, 65536> buffer_{};
    std::size_t at_ = 0;
    std::size_t size_ = 0;
    long number_ = 0;
    int error_ = 0;
    bool ended_ = false;
};

}  // namespace script
