// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/record_target.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/printable.h"

namespace app {

namespace {

constexpr const char* not_regular = "not a regular file; a recording goes to a new file or over a regular one";
constexpr const char* being_recorded = "another game is recording into it; not written";

// The lock of a file under way, held until its descriptor closes: whole
// file, exclusive, never waited on. False only where another game holds it;
// a file system that keeps no locks records unlocked, as before there were any.
bool lock(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return false;
        if (errno != EINTR) return true;
    }
    return true;
}

// Whether another game holds the file's lock; tried without taking it.
bool locked_by_another(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;  // unreadable: the write tells
    int status = 0;
    while ((status = ::flock(fd, LOCK_SH | LOCK_NB)) != 0 && errno == EINTR) {
    }
    const bool held = status != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// Where path is a symbolic link to nothing, the line saying so; else empty.
std::string dangling(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return "";
    struct stat to {};
    if (::stat(path.c_str(), &to) == 0 || errno != ENOENT) return "";
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    const std::string where = n > 0 ? printable(std::string(target, static_cast<std::size_t>(n))) : "?";
    return "a symbolic link to " + where +
           ", which does not exist; no file is made through a link: give the recording's own path";
}

// What stops an existing path being recorded into, even with force; empty
// when nothing does. It only looks: nothing is opened for writing.
std::string why_not_written(const std::string& path) {
    if (std::string link = dangling(path); !link.empty()) return link;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::string("cannot write: ") + std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return not_regular;
    if (locked_by_another(path)) return being_recorded;
    return "";
}

}  // namespace

record_target open_record_target(const std::string& path, bool force) {
    const std::string name = "zorblat: " + printable(path) + ": ";
    constexpr int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    record_target target;
    auto refuse = [&](const std::string& why, int fd) {
        if (fd >= 0) ::close(fd);
        target.error = name + why;
        return target;
    };
    const int made = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0644);
    if (made >= 0) {
        // Another game may have opened it with force since: it is that game's.
        if (!lock(made)) return refuse(being_recorded, made);
        target.fd = made;
        target.created = true;
        return target;
    }
    if (errno != EEXIST) return refuse(std::string("cannot write: ") + std::strerror(errno), -1);
    if (!force) {
        const std::string why = why_not_written(path);
        return refuse(why.empty() ? "exists; give --force to write over it" : why, -1);
    }
    // Opened as it stands, emptied only once locked: a file another game
    // records into keeps every byte.
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const int error = errno;
        // A pipe with no reader refuses a non-blocking open with ENXIO.
        if (error == ENXIO) return refuse(not_regular, -1);
        if (std::string link = dangling(path); !link.empty()) return refuse(link, -1);
        return refuse(std::string("cannot write: ") + std::strerror(error), -1);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return refuse(not_regular, fd);
    if (!lock(fd)) return refuse(being_recorded, fd);
    while (::ftruncate(fd, 0) != 0) {
        if (errno != EINTR) return refuse(std::string("cannot write: ") + std::strerror(errno), fd);
    }
    target.fd = fd;
    return target;
}

}  // namespace app
