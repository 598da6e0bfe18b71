// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bests_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// An index far longer than every claim of every level is no index of ours.
constexpr off_t longest_index = 64 * 1024;

bool make_folder(const std::string& path) {
    // Makes each parent in turn: "/a/b" gives "/a", then "/a/b". The search starts at 1 because a
    // leading slash would otherwise yield an empty part, which mkdir refuses.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat st {};
    // EEXIST only says that something has the name, so the finished path is checked to be a
    // directory.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// write may take fewer bytes than it is given, so the rest is offered again until none is left. An
// interrupted call is repeated; a return of 0 counts as failure, as the loop might otherwise never
// end.
bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The first size bytes of from, at its end, into to.
bool copy_range(int from, off_t size, int to) {
    char buffer[64 * 1024];
    for (off_t at = 0; at < size;) {
        const auto want = static_cast<std::size_t>(std::min<off_t>(size - at, sizeof buffer));
        // pread takes its own offset and leaves the descriptor's alone. So the candidate can be
        // copied once for each kind, from byte 0 both times, wherever its replay left the offset.
        const ssize_t n = ::pread(from, buffer, want, at);
        if (n < 0 && errno == EINTR) continue;
        // A file that ends before size bytes makes n 0 and fails the copy, so a short recording is
        // not passed off as whole.
        if (n <= 0 || !write_all(to, buffer, static_cast<std::size_t>(n))) return false;
        at += n;
    }
    return true;
}

// The first size bytes of from into a new file of the folder, renamed to path.
bool copy_into(int from, off_t size, const std::string& folder, const std::string& path) {
    // The temporary file lies in the same folder because rename cannot cross file systems.
    // mkostemp writes the real name over the X's, so the string must be writable and is used again
    // below.
    std::string temporary = folder + "/.new-XXXXXX";
    const int to = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (to < 0) return false;
    // The bytes are flushed to disk before the rename, or a crash could leave the final name on a
    // file whose data never arrived.
    bool ok = copy_range(from, size, to) && ::fsync(to) == 0;
    // close stands on the left so that it runs even when the copy has failed; the other way round,
    // the descriptor would stay open.
    ok = ::close(to) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace

std::string bests_folder_path(const char* data_home, const char* home) {
    std::string base;
    if (data_home && data_home[0] == '/') {
        base = data_home;
    } else {
        // A relative home counts as none, just as a relative data_home does; the path then starts
        // at "/.local/share".
        base = std::string(home && home[0] == '/' ? home : "") + "/.local/share";
    }
    return base + "/zorblat/bests";
}

std::optional<bests_folder> bests_folder::open(const std::string& path, std::string& error) {
    if (!make_folder(path)) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    return bests_folder(path);
}

std::string bests_folder::recording_path(const best& b) const {
    return path_ + '/' + recording_name(b.hit_points, b.kind);
}

std::vector<best> bests_folder::claims() const {
    // O_NOFOLLOW refuses a symbolic link in the index's place, and O_NONBLOCK keeps the open from
    // waiting on a named pipe, which the regular-file test then turns away.
    const int fd = ::open((path_ + "/index").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= longest_index) {
        text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // If the file shrank after fstat or a read failed, this cuts off the zero bytes that
        // resize put in.
        text.resize(got);
    }
    ::close(fd);
    return read_index(text);
}

int bests_folder::unnamed_file() const {
    std::string name = path_ + "/.game-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    // Only the name goes; the file lives on through the descriptor until the last one open on it
    // is closed.
    if (fd >= 0) ::unlink(name.c_str());
    return fd;
}

std::vector<best_kind> bests_folder::keep_if_best(int fd, off_t size, const std::string& won) {
    std::vector<best_kind> became;
    std::string candidate_path = path_ + "/.won-XXXXXX";
    const int candidate = ::mkostemp(candidate_path.data(), O_CLOEXEC);
    if (candidate < 0) return became;
    ::unlink(candidate_path.c_str());
    // The game's own file goes on being written: its proof is made of a copy.
    const bool copied = copy_range(fd, size, candidate) && ::lseek(candidate, 0, SEEK_SET) == 0;
    const proved_game proof = copied ? prove_recording(candidate) : proved_game{};
    std::vector<best> bests = claims();
    for (const best_kind kind : best_kinds) {
        // Looked up afresh for each kind, since a push_back in the turn before may have moved the
        // vector's elements.
        auto standing = std::find_if(bests.begin(), bests.end(),
                                     [&](const best& b) { return b.hit_points == proof.hit_points && b.kind == kind; });
        // A standing claim its recording no longer proves gives way to any win.
        const bool stands = standing != bests.end() && proves(prove_file(recording_path(*standing)), *standing);
        if (!beats_best(kind, proof, stands ? &*standing : nullptr)) continue;
        const best b{proof.hit_points, kind, proof.beats, proof.kept, won};
        // The recording goes into place before the index is written. Should the program stop in
        // between, the old claim no longer matches its recording, and the next win replaces it.
        // The name is tested first, because an empty one would make the path the folder itself.
        if (recording_name(b.hit_points, kind).empty() || !copy_into(candidate, size, path_, recording_path(b)))
            continue;
        if (standing != bests.end()) {
            *standing = b;
        } else {
            bests.push_back(b);
        }
        became.push_back(kind);
    }
    ::close(candidate);
    // One write of the index covers both kinds. If it fails, no kind is reported, even where a
    // recording has already been replaced.
    if (!became.empty() && !write_index(bests)) became.clear();
    return became;
}

bool bests_folder::write_index(const std::vector<best>& bests) const {
    const std::string text = index_text(bests);
    std::string temporary = path_ + "/.new-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = write_all(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), (path_ + "/index").c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// Goes through the levels on offer, not the index, so a recording without a claim is removed too.
// A missing file counts as gone, and a failure does not stop the remaining removals.
bool bests_folder::clear() const {
    bool all = true;
    for (const int level : hit_point_levels()) {
        for (const best_kind kind : best_kinds) {
            const std::string path = path_ + '/' + recording_name(level, kind);
            if (::unlink(path.c_str()) != 0 && errno != ENOENT) all = false;
        }
    }
    if (::unlink((path_ + "/index").c_str()) != 0 && errno != ENOENT) all = false;
    return all;
}

std::string utc_now() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    // This must keep to the shape is_utc_time checks, or read_claim would drop every line written
    // with it.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace app
