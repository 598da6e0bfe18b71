// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the sprites' pictures and the window's icon, safely. A file is
// opened without blocking (a pipe or a device never waits), judged by the
// descriptor it opened rather than by its path, read to at most one byte past
// the largest picture whatever size it claims, and refused before decoding
// when its header declares anything but 32 x 32 pixels. Whether a load reads
// the file again is the rule of platform/picture_stamp.h. A file that cannot
// be read, or is not a 32 x 32 picture, is reported once per file per run on
// standard error and leaves the sprite as it was; one refused is remembered,
// so that it is not read, decoded or reported again until it changes.

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include <QByteArray>
#include <QPixmap>

#include "platform/picture_stamp.h"

namespace platform::qt {

class picture_files {
public:
    // The picture, or nothing when the file cannot be one. path is bytes.
    std::optional<QPixmap> read(const std::string& path);
    static QPixmap builtin_enemy();

private:
    struct known_file {
        last_read last;
        QByteArray bytes;
        std::optional<QPixmap> picture;  // nothing: refused
        std::string why;                 // why it was refused
    };

    void report(const std::string& path, const std::string& why);
    // Reads the file anew into known (its bytes, stamp and picture); returns
    // why it is no picture, or nothing.
    std::optional<std::string> read_anew(const std::string& path, known_file& known);
    std::unordered_map<std::string, known_file> known_;
    std::set<std::string> reported_;
};

}  // namespace platform::qt
