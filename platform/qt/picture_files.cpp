#include "platform/qt/picture_files.h"

#include <cstdio>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "assets/builtin_enemy.xpm"

namespace platform::qt {

namespace {
constexpr int picture_side = 32;
constexpr qint64 largest_picture = 1 << 20;  // a 32 x 32 GIF is a few hundred bytes
}  // namespace

std::optional<QPixmap> picture_files::read(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        report(path, file.errorString().toStdString());
        return std::nullopt;
    }
    // Asked for its size first: reading up to a limit would reserve the whole
    // limit for every picture kept.
    if (file.size() > largest_picture) {
        report(path, "too large for a 32 x 32 picture");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    auto known = last_.find(path);
    if (known != last_.end() && known->second.bytes == bytes) return known->second.picture;

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull() || image.width() != picture_side || image.height() != picture_side) {
        report(path, image.isNull() ? reader.errorString().toStdString() : "not a 32 x 32 picture");
        if (known != last_.end()) last_.erase(known);
        return std::nullopt;
    }
    QPixmap picture = QPixmap::fromImage(image);
    last_[path] = decoded{bytes, picture};
    return picture;
}

void picture_files::report(const std::string& path, const std::string& why) {
    if (reported_.insert(path).second) {
        std::fprintf(stderr, "zorblat: cannot read picture %s: %s\n", path.c_str(), why.c_str());
    }
}

QPixmap picture_files::builtin_enemy() { return QPixmap(builtin_enemy_xpm); }

}  // namespace platform::qt
