// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the sprites' pictures and the window's icon, safely. A file is
// opened without blocking (a pipe or a device never waits), judged by the
// descriptor it opened rather than by its path, read to at most one byte past
// the largest picture whatever size it claims, and refused before decoding
// when its header declares any other size than the game's pictures have. Whether a load reads
// the file again is the rule of platform/picture_stamp.h. A file that cannot
// be read, or is not of that size, is reported once per file per run on
// standard error and leaves the sprite as it was; one refused is remembered,
// so that it is not read, decoded or reported again until it changes.
//
// The enemies change pictures with every step. A folder whose pictures were
// read is watched with inotify, so that a load of a file nothing has touched
// since its last read costs one read of the watch's queue and no stat():
// every write, rename or removal in the folder marks its file to be looked
// at anew, at its very next load. A symbolic link (its target may change
// unseen), or a folder that cannot be watched, is looked at with stat() at
// every load instead.

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include <QByteArray>
#include <QPixmap>

#include "platform/picture_stamp.h"
#include "platform/platform.h"

namespace platform::qt {

class picture_files {
public:
    explicit picture_files(const picture_rules& rules);
    ~picture_files();
    picture_files(const picture_files&) = delete;
    picture_files& operator=(const picture_files&) = delete;

    // The picture, or nothing when the file cannot be one. path is bytes.
    std::optional<QPixmap> read(const std::string& path);
    QPixmap builtin() const;
    // The picture as the high-contrast look shows it (platform::picture_colour):
    // made once for each picture read, so that the enemies' steps, which
    // change pictures, only look it up.
    QPixmap in_high_contrast(const QPixmap& picture);
    int side_px() const { return rules_.side_px; }

private:
    struct known_file {
        last_read last;
        bool watched = false;  // its folder's watch reports every change to it
        QByteArray bytes;
        std::optional<QPixmap> picture;  // nothing: refused
        std::string why;                 // why it was refused
    };

    void report(const std::string& path, const std::string& why);
    // Marks the files the watch's queue names as changed.
    void take_changes();
    // Whether changes to the file will be reported: its folder watched, and
    // the file itself no symbolic link.
    bool watch(const std::string& path);
    // Reads the file anew into known (its bytes, stamp and picture); returns
    // why it is no picture, or nothing.
    std::optional<std::string> read_anew(const std::string& path, known_file& known);
    picture_rules rules_;
    std::unordered_map<std::string, known_file> known_;
    int changes_fd_ = -1;                           // inotify, or -1
    std::unordered_map<int, std::string> folders_;  // by watch
    std::unordered_map<std::string, int> watches_;  // by folder
    std::set<std::string> reported_;
    std::unordered_map<qint64, QPixmap> high_contrast_;  // by the picture's cacheKey
};

}  // namespace platform::qt
