// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/line_reader.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace script {

// Overwrites the buffer, so it may be called only once every byte in it is used. After the end or
// an error, ended_ prevents further reads.
bool line_reader::fill() {
    if (ended_) return false;
    while (true) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        // A signal broke off the read before any byte came; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = errno;
            ended_ = true;
            return false;
        }
        at_ = 0;
        size_ = static_cast<std::size_t>(n);
        if (n == 0) ended_ = true;
        return n > 0;
    }
}

// Joins pieces until a newline, since a line may span two fills. A line of 4096 characters passes;
// one of 4097 is too_long.
line_reader::got line_reader::next(std::string& line) {
    line.clear();
    if (error_ != 0) return got::failed;
    bool begun = false;
    while (true) {
        if (at_ == size_ && !fill()) {
            if (error_ != 0) {
                // The failure belongs to the line about to begin: after three whole lines,
                // number() gives 4.
                if (!begun) ++number_;
                return got::failed;
            }
            return begun ? got::cut_short : got::end;
        }
        if (!begun) {
            begun = true;
            ++number_;
        }
        const char* from = buffer_.data() + at_;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', size_ - at_));
        const std::size_t piece = newline ? static_cast<std::size_t>(newline - from) : size_ - at_;
        if (line.size() + piece > longest_line) return got::too_long;
        line.append(from, piece);
        at_ += piece;
        if (newline) {
            ++at_;
            return got::line;
        }
    }
}

}  // namespace script
