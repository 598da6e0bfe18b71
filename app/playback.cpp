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

// Reads the file's next event into parsed, whose storage (and line's) is
// kept from one event to the next; anything but got::line once it ended.
// Never inlined: bench/count.sh leaves the file's reading out of a beat's
// count by this function's name.
[[gnu::noinline]] script::line_reader::got read_event(script::line_reader& reader, std::string& line,
                                                      script::parsed_line& parsed) {
    while (true) {
        const auto got = reader.next(line);
        if (got != script::line_reader::got::line) return got;
        script::parse_line(line, parsed);
        if (parsed.kind != script::line_kind::skip) return got;
    }
}

std::string line_at(const script::line_reader& reader) { return "line " + std::to_string(reader.number()) + ": "; }

// What stops a reading, as its line says, or empty when it only ended.
std::string trouble(const script::line_reader& reader, script::line_reader::got got,
                    const script::parsed_line& parsed) {
    using got_kind = script::line_reader::got;
    switch (got) {
        case got_kind::line: return parsed.kind == script::line_kind::error ? line_at(reader) + parsed.error : "";
        case got_kind::too_long:
            return line_at(reader) + "longer than any event (at most " + std::to_string(script::longest_line) +
                   " bytes)";
        case got_kind::failed: return std::string("cannot read: ") + std::strerror(reader.error());
        default: return "";
    }
}

}  // namespace

float playback_random::next() {
    if (next_ == queue_.size()) {
        ran_dry_ = true;
        return 0.0F;
    }
    return queue_[next_++];
}

void playback_random::add(const std::vector<float>& values) {
    // The values drawn are dropped before new ones are kept, so that the
    // queue holds what is still to be drawn and allocates nothing once it
    // is as long as the most that ever wait (a recording's few a beat).
    if (next_ == queue_.size() || next_ > queue_.size() / 2) {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(next_));
        next_ = 0;
    }
    queue_.insert(queue_.end(), values.begin(), values.end());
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
    } else {
        script::line_reader reader(fd);
        std::string line;
        script::parsed_line parsed;
        while (file.error.empty()) {
            const auto got = read_event(reader, line, parsed);
            const std::string why = trouble(reader, got, parsed);
            if (!why.empty()) file.error = named(path) + why;
            if (got != script::line_reader::got::line) break;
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
    if (hooks_.told) {
        hooks_.told(named(path_) + why);
    } else {
        std::fprintf(stderr, "%s%s\n", named(path_).c_str(), why.c_str());
    }
}

void playback::program_ended() {
    if (stopped_) return;
    if (hooks_.watcher_left && hooks_.watcher_left()) {
        stopped_ = true;
        return;
    }
    // The recorded game ended the program here (Exit, Escape, a box
    // answered No): the watcher's window stays as the game left it.
    stop("line " + std::to_string(reader_.number()) +
         ": the recorded game ended here; Escape, Ctrl+X or the close button end the program");
}

bool playback::step() {
    using script::event_kind;
    for (int run = 0; !stopped_ && run < most_events_per_beat; ++run) {
        const auto got = read_event(reader_, line_, parsed_);
        // Nearly every line is an event read well; the rest end the play-back.
        if (got != script::line_reader::got::line || parsed_.kind == script::line_kind::error) {
            if (const std::string why = trouble(reader_, got, parsed_); !why.empty()) {
                stop(why);
            } else if (got == script::line_reader::got::cut_short) {
                stop(line_at(reader_) +
                     "cut short (no newline at its end), not played; Escape, Ctrl+X or the close button end "
                     "the program");
            } else {
                stop("played to its end; Escape, Ctrl+X or the close button end the program");
            }
            break;
        }
        const script::event& e = parsed_.parsed;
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
            program_ended();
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
