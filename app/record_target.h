// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file a game is recorded into, opened for writing at its start: a new
// file, or with force an existing regular file, emptied. Anything else (a
// named pipe, a device, a folder) is refused without waiting on it, as is a
// symbolic link to nothing: no file is made where a link points, which may
// be anywhere. A file under way is locked (flock) while its game records,
// and a second game refuses it before emptying anything: two writers would
// leave holes that no play-back reads. Where the file exists and force is
// not given, the refusal says what force would meet, so that its advice
// works.

#include <string>

namespace app {

// fd is -1 on a refusal, and error the line that says why.
struct record_target {
    int fd = -1;
    bool created = false;  // a new file, to be removed if the start fails
    std::string error;
};
record_target open_record_target(const std::string& path, bool force);

}  // namespace app
