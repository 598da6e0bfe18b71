// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/picture_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "platform/common/high_contrast.h"

namespace platform::qt {

namespace {
// Far more than any picture of the game's needs: a 32 x 32 GIF is a few hundred bytes.
constexpr qint64 largest_picture = 1 << 20;

std::int64_t nanoseconds(const timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; }

// Device and inode tell a file moved into place from the one before it, even at equal size; the
// change time moves even when a program sets the modification time back.
file_stamp stamp_of(const struct stat& s) {
    return {static_cast<std::uint64_t>(s.st_dev), static_cast<std::uint64_t>(s.st_ino),
            static_cast<std::int64_t>(s.st_size), nanoseconds(s.st_mtim), nanoseconds(s.st_ctim)};
}

// The wall clock, because file times are kept on it and settled_at() is given both.
std::int64_t now_ns() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

// Closes the descriptor on every way out.
struct descriptor {
    int fd;
    ~descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Up to limit + 1 bytes: a file that claims size 0 (as /proc files do) or
// grows while read is still bounded, and one byte more tells it is too large.
std::optional<QByteArray> read_bounded(int fd, qint64 limit) {
    QByteArray bytes;
    char chunk[4096];
    while (bytes.size() <= limit) {
        // With a limit of 1048576, 256 full chunks reach the limit and the last request is for 1
        // byte; if that byte comes, the caller sees a size over the limit.
        const qint64 wanted = std::min<qint64>(static_cast<qint64>(sizeof chunk), limit + 1 - bytes.size());
        const ssize_t got = ::read(fd, chunk, static_cast<std::size_t>(wanted));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(chunk, static_cast<qsizetype>(got));
    }
    return bytes;
}
}  // namespace

// Non-blocking, so that take_changes() can read until the queue is empty without stalling. If
// inotify is not to be had, the descriptor is negative, watch() returns false and read() compares
// stamps instead.
picture_files::picture_files(const picture_rules& rules)
    : rules_(rules), changes_fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

picture_files::~picture_files() {
    if (changes_fd_ >= 0) ::close(changes_fd_);
}

// Clears the watched mark of files that may have changed; nothing is read here. read() calls it
// first, because a mark still set lets it answer without touching the file.
void picture_files::take_changes() {
    if (changes_fd_ < 0) return;
    alignas(inotify_event) char queue[4096];
    while (true) {
        const ssize_t got = ::read(changes_fd_, queue, sizeof queue);
        if (got <= 0) return;  // EAGAIN: nothing more
        for (ssize_t at = 0; at < got;) {
            const auto* change = reinterpret_cast<const inotify_event*>(queue + at);
            // Events vary in length: the header is 16 bytes and len counts the name with its
            // padding, so a name field of 16 bytes moves on by 32.
            at += static_cast<ssize_t>(sizeof(inotify_event) + change->len);
            const auto folder = folders_.find(change->wd);
            // An overflow event carries no valid watch, and an event about the folder itself
            // carries no name, so neither can be pinned to one file.
            const bool whole_folder = (change->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) ||
                                      change->len == 0 || folder == folders_.end();
            if (!whole_folder) {
                const auto file = known_.find(folder->second + '/' + change->name);
                if (file != known_.end()) file->second.watched = false;
                continue;
            }
            // The queue overflowed or a folder went: nothing it covered can be trusted.
            for (auto& each : known_) each.second.watched = false;
            // IN_IGNORED means the kernel has dropped the watch. Both maps must forget it, or
            // watch() would find the folder listed and add no new one.
            if (change->mask & IN_IGNORED && folder != folders_.end()) {
                watches_.erase(folder->second);
                folders_.erase(folder);
            }
        }
    }
}

// True if changes to the file will be reported through its folder. The folder is watched rather
// than the file, so that a new file renamed over the old one is noticed too.
bool picture_files::watch(const std::string& path) {
    if (changes_fd_ < 0) return false;
    struct stat link {};
    // A link's target may lie in another folder, whose changes this watch would miss; such a path
    // stays unwatched and is checked by its stamp at each read.
    if (::lstat(path.c_str(), &link) != 0 || S_ISLNK(link.st_mode)) return false;
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    // One watch serves all the pictures of a folder.
    if (watches_.count(folder)) return true;
    constexpr std::uint32_t changes = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE |
                                      IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
    const int wd = ::inotify_add_watch(changes_fd_, folder.c_str(), changes);
    if (wd < 0) return false;
    watches_[folder] = wd;
    folders_[wd] = folder;
    return true;
}

// Tries the cheapest answer first: a watched file costs no file access, an unwatched one a stat(),
// and only a stamp that must_read() does not accept leads to opening it. A refused file is
// remembered as an empty picture, so the early returns may hand back nothing as well.
std::optional<QPixmap> picture_files::read(const std::string& path) {
    take_changes();
    auto found = known_.find(path);
    if (found != known_.end() && found->second.watched) return found->second.picture;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        report(path, std::strerror(errno));
        return std::nullopt;
    }
    if (found != known_.end() && !must_read(&found->second.last, stamp_of(status))) {
        return found->second.picture;
    }
    known_file& known = found != known_.end() ? found->second : known_[path];
    // Watched from before this read: a change while it reads marks it again.
    known.watched = watch(path);
    if (auto why = read_anew(path, known)) {
        report(path, *why);
        return std::nullopt;
    }
    return known.picture;
}

// Returns the reason for a failure, and nothing on success. It updates the record as it goes, so a
// later read() can answer from it.
std::optional<std::string> picture_files::read_anew(const std::string& path, known_file& known) {
    // Without blocking: a pipe nobody writes to, or one swapped in for the
    // file after the stat() above, would otherwise hang the game.
    const descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return std::string(std::strerror(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) return std::string(std::strerror(errno));
    // Taken from the open descriptor, so it describes the file actually read even if the path now
    // names another, and before the bytes are read, so that a write during the read leaves a stamp
    // that differs.
    const file_stamp stamp = stamp_of(status);
    known.last = {stamp, settled_at(stamp, now_ns())};
    const auto refuse = [&](std::string why) {
        known.picture.reset();
        known.why = why;
        return std::optional<std::string>(std::move(why));
    };
    if (!S_ISREG(status.st_mode)) return refuse("not a plain file");
    const auto bytes = read_bounded(file.fd, largest_picture);
    if (!bytes) return refuse(std::strerror(errno));
    const std::string wrong_size =
        "not a " + std::to_string(rules_.side_px) + " x " + std::to_string(rules_.side_px) + " picture";
    if (bytes->size() > largest_picture) return refuse("too large for a picture");
    // The same bytes as last time: the same picture, or the same refusal,
    // without decoding again.
    if (*bytes == known.bytes && (known.picture || !known.why.empty())) {
        if (known.picture) return std::nullopt;
        return known.why;
    }
    // Kept before decoding, so that bytes that fail to decode are remembered along with their
    // refusal.
    known.bytes = *bytes;

    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header tells the size: a few bytes may declare millions of pixels.
    const QSize declared = reader.size();
    const QSize side(rules_.side_px, rules_.side_px);
    // Some formats cannot tell their size beforehand; an invalid size passes here and the decoded
    // image is checked below.
    if (declared.isValid() && declared != side) return refuse(wrong_size);
    const QImage image = reader.read();
    if (image.isNull()) return refuse(reader.errorString().toStdString());
    if (image.size() != side) return refuse(wrong_size);
    known.picture = QPixmap::fromImage(image);
    known.why.clear();
    return std::nullopt;
}

// One message for each path, however often it is read; a later failure of the same path is not
// printed, even for another reason.
void picture_files::report(const std::string& path, const std::string& why) {
    if (reported_.insert(path).second) {
        std::fprintf(stderr, "zorblat: cannot read picture %s: %s\n", path.c_str(), why.c_str());
    }
}

QPixmap picture_files::builtin() const { return rules_.builtin_xpm ? QPixmap(rules_.builtin_xpm) : QPixmap(); }

// Converts each picture once, keyed by cacheKey(), which copies of a pixmap share until one is
// changed. A null picture comes back as it is.
QPixmap picture_files::in_high_contrast(const QPixmap& picture) {
    if (picture.isNull()) return picture;
    const auto found = high_contrast_.find(picture.cacheKey());
    if (found != high_contrast_.end()) return found->second;
    // ARGB32 makes each pixel one QRgb, as the cast below needs, with colours not multiplied by
    // alpha, so picture_colour() gets the true colour and the alpha can be put back unchanged.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const rgb drawn{static_cast<std::uint8_t>(qRed(row[x])), static_cast<std::uint8_t>(qGreen(row[x])),
                            static_cast<std::uint8_t>(qBlue(row[x]))};
            const rgb shown = picture_colour(drawn, true);
            row[x] = qRgba(shown.red, shown.green, shown.blue, qAlpha(row[x]));
        }
    }
    return high_contrast_.emplace(picture.cacheKey(), QPixmap::fromImage(image)).first->second;
}

}  // namespace platform::qt
