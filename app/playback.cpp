// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/playback.h"

#include <cstdio>

#include "app/game.h"

namespace app {

namespace {
// Far longer than any line the script has; a longer one is no script.
constexpr std::size_t longest_line = 4096;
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

read_result read_recording(std::istream& in) {
    recorded_game recorded;
    std::string line;
    long number = 0;
    while (true) {
        line.clear();
        bool got_any = false;
        char ch = 0;
        while (in.get(ch)) {
            got_any = true;
            if (ch == '\n') break;
            if (line.size() == longest_line) {
                return {std::nullopt, "error: line " + std::to_string(number + 1) + ": longer than any event"};
            }
            line += ch;
        }
        if (!got_any) break;
        ++number;
        const auto parsed = script::parse_line(line);
        if (parsed.kind == script::line_kind::skip) continue;
        if (parsed.kind == script::line_kind::error) {
            return {std::nullopt, "error: line " + std::to_string(number) + ": " + parsed.error};
        }
        recorded.events.push_back(parsed.parsed);
        recorded.lines.push_back(number);
    }
    if (in.bad()) return {std::nullopt, "error: the file could not be read"};
    return {std::move(recorded), {}};
}

playback::playback(recorded_game recorded, game& g, playback_random& random, window_hooks hooks)
    : recorded_(std::move(recorded)), game_(g), random_(random), hooks_(std::move(hooks)) {}

bool playback::step() {
    using script::event_kind;
    while (!stopped_ && next_ < recorded_.events.size()) {
        const std::size_t at = next_++;
        const script::event& e = recorded_.events[at];
        bool beat = false;
        try {
            switch (e.kind) {
                case event_kind::random: random_.add(e.values); break;
                case event_kind::key: game_.key_down(static_cast<std::int16_t>(e.number), 0); break;
                case event_kind::timer: game_.fire_timer(e.number); break;
                case event_kind::tick:
                    hooks_.beat();
                    beat = true;
                    break;
                case event_kind::click: game_.click(e.name); break;
                case event_kind::answer:
                    hooks_.answer_boxes(e.name == "yes" ? platform::answer_yes : platform::answer_no);
                    break;
            }
        } catch (const platform::program_ended&) {
            // The recorded game ended the program here (Exit, Escape, a box
            // answered No): the watcher's window stays as the game left it.
            stopped_ = true;
            return false;
        }
        if (random_.ran_dry()) {
            // Only a file written by hand can do this: a recording holds every draw.
            std::fprintf(stderr, "zorblat: line %ld: the game drew more random values than the file holds\n",
                         recorded_.lines[at]);
            stopped_ = true;
        }
        if (beat) return !stopped_;
    }
    return false;
}

}  // namespace app
