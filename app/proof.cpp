// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/proof.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/line_reader.h"
#include "app/replay_session.h"
#include "app/script.h"

namespace app {

// Keeps a provisional win while the events run: a box titled won_title sets it, a box with another
// title or the start of a game clears it, and what stands when reading stops is the result. A bad
// line or spent random values return at once, even after a win.
proved_game prove_recording(int fd) {
    replay::session s;
    std::int64_t ticks = 0;
    std::int64_t started_at = 0;
    std::optional<proved_game> win;
    s.window.on_box = [&] {
        if (s.window.last_box.title == game::won_title) {
            win = proved_game{true, s.chosen_hit_points(), ticks - started_at, s.game.state.hit_points, {}};
        } else {
            win.reset();
        }
    };
    auto not_won = [](std::string why) {
        proved_game p;
        p.why = std::move(why);
        return p;
    };
    script::line_reader reader(fd);
    std::string line;
    script::parsed_line parsed;
    using got = script::line_reader::got;
    while (true) {
        const got g = reader.next(line);
        // A last line cut short ends the reading as the file's end does, so a win already reached
        // still counts.
        if (g == got::end || g == got::cut_short) break;
        if (g == got::failed) return not_won(std::string("cannot be read: ") + std::strerror(reader.error()));
        if (g == got::too_long) return not_won("line " + std::to_string(reader.number()) + " is longer than any event");
        script::parse_line(line, parsed);
        if (parsed.kind == script::line_kind::skip) continue;
        if (parsed.kind == script::line_kind::error) {
            return not_won("line " + std::to_string(reader.number()) + ": " + parsed.error);
        }
        // Both are taken before the event runs, since running it may change them.
        const long set_ups = s.game.games_set_up;
        const bool was_running = s.game.pause->enabled();
        // Counted before the event runs, so a box shown during this beat includes it: a game
        // started at tick 10 and won in tick 25 took 15 beats.
        if (parsed.parsed.kind == script::event_kind::tick) ++ticks;
        const auto result = s.run(parsed.parsed);
        if (result == replay::outcome::random_exhausted) return not_won("runs out of random values");
        // A game begins where one is set up, or where the first is started.
        if (s.game.games_set_up != set_ups || (!was_running && s.game.pause->enabled())) {
            started_at = ticks;
            win.reset();
        }
        if (result == replay::outcome::ended) break;
    }
    if (!win) return not_won("its last game was not won");
    return *win;
}

proved_game prove_file(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a named pipe, which the fstat check then refuses;
    // O_NOFOLLOW makes it fail where path itself is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        proved_game p;
        p.why = std::string("cannot be opened: ") + std::strerror(errno);
        return p;
    }
    struct stat st {};
    proved_game p;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        p.why = "is not a regular file";
    } else {
        p = prove_recording(fd);
    }
    ::close(fd);
    return p;
}

}  // namespace app
