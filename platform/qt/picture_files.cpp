#include "platform/qt/picture_files.h"

#include <cstdio>

#include <QImageReader>

#include "assets/builtin_enemy.xpm"

namespace platform::qt {

namespace {
constexpr int picture_side = 32;
}

std::optional<QPixmap> picture_files::read(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (!image.isNull() && image.width() == picture_side && image.height() == picture_side) {
        return QPixmap::fromImage(image);
    }
    if (reported_.insert(path).second) {
        const std::string why = image.isNull() ? reader.errorString().toStdString() : "not a 32 x 32 picture";
        std::fprintf(stderr, "zorblat: cannot read picture %s: %s\n", path.c_str(), why.c_str());
    }
    return std::nullopt;
}

QPixmap picture_files::builtin_enemy() { return QPixmap(builtin_enemy_xpm); }

}  // namespace platform::qt
