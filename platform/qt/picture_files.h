#pragma once
// Reading the sprites' pictures. Every load looks at the file anew, so a
// picture changed on disk shows at its next load. A file whose identity, size
// and times are those of the last read, and which had been quiet for a while
// by then, is not read again; one written near its last read is read and its
// bytes compared, since a file system's clock may not tell two writes in the
// same tick apart. Decoding is skipped whenever the bytes are the ones decoded
// last time. The enemies change pictures with every step, so a load costs one
// stat() in play rather than an open, a read and a close. A file that cannot be
// read, or is not a 32 x 32 picture, is reported once per file per run on
// standard error and leaves the sprite as it was; the game goes on.

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include <QByteArray>
#include <QPixmap>

namespace platform::qt {

class picture_files {
public:
    std::optional<QPixmap> read(const std::string& path);
    static QPixmap builtin_enemy();

private:
    void report(const std::string& path, const std::string& why);

    // What stat() tells of a file, enough to see that it was rewritten.
    struct file_stamp {
        unsigned long long device = 0, inode = 0;
        long long size = 0, modified_ns = 0, changed_ns = 0;
        bool operator==(const file_stamp&) const = default;
    };
    struct decoded {
        QByteArray bytes;
        QPixmap picture;
        file_stamp stamp;
        bool settled = false;  // the file had been quiet for a while when it was read
    };
    std::unordered_map<std::string, decoded> last_;
    std::set<std::string> reported_;
};

}  // namespace platform::qt
