#pragma once
// Reading the sprites' pictures. Every load reads the file anew, so a picture
// changed on disk shows at its next load; only the decoding is skipped when
// the file holds the very bytes it held last time. A file that cannot be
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

    struct decoded {
        QByteArray bytes;
        QPixmap picture;
    };
    std::unordered_map<std::string, decoded> last_;
    std::set<std::string> reported_;
};

}  // namespace platform::qt
