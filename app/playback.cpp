// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/playback.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/counted_beats.h"
#include "app/game.h"
#include "app/printable.h"

namespace app {

namespace {

std::string named(const std::string& path) { return "zorblat: " + printable(path) + ": "; }

// The next event of the file, or why there is none: empty once it ended.
struct next_event {
    script::line_reader::got got;
    script::parsed_line parsed;
};

next_event read_event(script::line_reader& reader) {
    std::string line;
    while (true) {
        const auto got = reader.next(line);
        if (got != script::line_reader::got::line) return {got, {}};
        auto parsed = script::parse_line(line);
        if (parsed.kind != script::line_kind::skip) return {got, std::move(parsed)};
    }
}

// What stops a reading, as its line says, or empty when it only ended.
std::string trouble(const script::line_reader& reader, const next_event& e) {
    using got = script::line_reader::got;
    const std::string at = "line " + std::to_string(reader.number()) + ": ";
    switch (e.got) {
        case got::line: return e.parsed.kind == script::line_kind::error ? at + e.parsed.error : "";
        case got::too_long:
            return at + "longer than any event (at most " + std::to_string(script::longest_line) + " bytes)";
        case got::failed: return std::string("cannot read: ") + std::strerror(reader.error());
        default: return "";
    }
}

}  // namespace

float playback_random::next() {
    if (queue_.empty()) {
        ran_dry_ = true;
        return 0.0F;
    }
    const float value = queue_.front();
    queue_.pop_front();
    return value;
}

played_file open_played(const std::string& path) {
    played_file file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        file.error = named(path) + "cannot read: " + std::strerror(errno);
        return file;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        file.error = named(path) + "not a regular file; a recording is one";
    } else if (status.st_size > most_played_bytes) {
        file.error = named(path) + "larger than any recording (" + std::to_string(status.st_size) + " bytes; at most " +
                     std::to_string(most_played_bytes) + ")";
    } else {
        script::line_reader reader(fd);
        while (file.error.empty()) {
            const next_event e = read_event(reader);
            const std::string why = trouble(reader, e);
            if (!why.empty()) file.error = named(path) + why;
            if (e.got != script::line_reader::got::line) break;
        }
        if (file.error.empty() && ::lseek(fd, 0, SEEK_SET) != 0) {
            file.error = named(path) + "cannot read: " + std::strerror(errno);
        }
    }
    if (!file.error.empty()) {
        ::close(fd);
        return file;
    }
    file.fd = fd;
    return file;
}

playback::playback(int fd, std::string path, game& g, counted_beats& beats, playback_random& random, window_hooks hooks)
    : fd_(fd),
      path_(std::move(path)),
      reader_(fd),
      game_(g),
      beats_(beats),
      random_(random),
      hooks_(std::move(hooks)) {}

playback::~playback() { ::close(fd_); }

void playback::stop(const std::string& why) {
    stopped_ = true;
    std::fprintf(stderr, "%s%s\n", named(path_).c_str(), why.c_str());
}

bool playback::step() {
    using script::event_kind;
    for (int run = 0; !stopped_ && run < most_events_per_beat; ++run) {
        const next_event next = read_event(reader_);
        if (const std::string why = trouble(reader_, next); !why.empty()) {
            stop(why);
            break;
        }
        if (next.got == script::line_reader::got::cut_short) {
            stop("line " + std::to_string(reader_.number()) +
                 ": cut short (no newline at its end), not played; Escape, Ctrl+X or the close button end "
                 "the program");
            break;
        }
        if (next.got != script::line_reader::got::line) {
            stop("played to its end; Escape, Ctrl+X or the close button end the program");
            break;
        }
        const script::event& e = next.parsed.parsed;
        bool beat = false;
        try {
            switch (e.kind) {
                case event_kind::random: random_.add(e.values); break;
                case event_kind::key: game_.key_down(static_cast<std::int16_t>(e.number), 0); break;
                case event_kind::timer: game_.fire_timer(e.number); break;
                case event_kind::tick:
                    beats_.beat();
                    beat = true;
                    break;
                case event_kind::click: game_.click(e.name); break;
                case event_kind::answer:
                    hooks_.answer_boxes(e.name == "yes" ? platform::answer_yes : platform::answer_no);
                    break;
            }
        } catch (const platform::program_ended&) {
            if (hooks_.watcher_left && hooks_.watcher_left()) {
                stopped_ = true;
                break;
            }
            // The recorded game ended the program here (Exit, Escape, a box
            // answered No): the watcher's window stays as the game left it.
            stop("line " + std::to_string(reader_.number()) +
                 ": the recorded game ended here; Escape, Ctrl+X or the close button end the program");
            break;
        }
        if (random_.ran_dry()) {
            // Only a file written by hand can do this: a recording holds every draw.
            stop("line " + std::to_string(reader_.number()) +
                 ": the game drew more random values than the file holds; the play-back stops here");
        }
        if (beat) break;
    }
    return !stopped_;
}

}  // namespace app
