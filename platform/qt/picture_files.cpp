#include "platform/qt/picture_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "assets/builtin_enemy.xpm"

namespace platform::qt {

namespace {
constexpr int picture_side = 32;
constexpr qint64 largest_picture = 1 << 20;  // a 32 x 32 GIF is a few hundred bytes

// How long a file must have been left alone before its read for its stamp
// alone to vouch for its bytes: file systems keep times in coarse ticks.
constexpr long long quiet_ns = 2'000'000'000;

long long nanoseconds(const timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; }
}  // namespace

std::optional<QPixmap> picture_files::read(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        report(path, std::strerror(errno));
        return std::nullopt;
    }
    // Only a plain file: reading a pipe nobody writes to would hang the game.
    if (!S_ISREG(status.st_mode)) {
        report(path, "not a plain file");
        return std::nullopt;
    }
    const file_stamp stamp{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                           nanoseconds(status.st_ctim)};
    auto known = last_.find(path);
    if (known != last_.end() && known->second.settled && known->second.stamp == stamp) {
        return known->second.picture;
    }
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const bool settled = std::max(stamp.modified_ns, stamp.changed_ns) + quiet_ns < nanoseconds(now);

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
    if (known != last_.end() && known->second.bytes == bytes) {
        known->second.stamp = stamp;
        known->second.settled = settled;
        return known->second.picture;
    }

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
    last_[path] = decoded{bytes, picture, stamp, settled};
    return picture;
}

void picture_files::report(const std::string& path, const std::string& why) {
    if (reported_.insert(path).second) {
        std::fprintf(stderr, "zorblat: cannot read picture %s: %s\n", path.c_str(), why.c_str());
    }
}

QPixmap picture_files::builtin_enemy() { return QPixmap(builtin_enemy_xpm); }

}  // namespace platform::qt
