#pragma once
// Reading the sprites' pictures. A file that cannot be read, or is not a
// 32 x 32 picture, is reported once per file per run on standard error and
// leaves the sprite as it was; the game goes on.

#include <optional>
#include <set>
#include <string>

#include <QPixmap>

namespace platform::qt {

class picture_files {
public:
    std::optional<QPixmap> read(const std::string& path);
    static QPixmap builtin_enemy();

private:
    std::set<std::string> reported_;
};

}  // namespace platform::qt
