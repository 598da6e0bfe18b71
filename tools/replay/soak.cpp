// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/soak.h"

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/menu_items.h"
#include "platform/platform.h"
#include "tools/replay/invariants.h"
#include "app/script.h"
#include "app/replay_session.h"
#include "tools/replay/trace.h"

namespace replay {

namespace {

// A type of its own, which session::run does not catch, so that a throw from inside a handler
// unwinds through run to the catch in soak.
struct found_violation {
    violation what;
};

// Keys a player might press: the arrows most, Space, and others; never Escape.
namespace keys = platform::keys;
// Space stands here twice, so it comes up 2 times in 24 and each other key once. The size is part
// of the type and must change with the list.
constexpr std::array<int, 24> other_keys{keys::enter,
                                         keys::tab,
                                         keys::backspace,
                                         keys::shift,
                                         keys::control,
                                         keys::alt,
                                         keys::letter_a,
                                         keys::letter_a + 1,
                                         keys::letter_a + 15,
                                         keys::letter_a + 23,
                                         keys::letter_a + 25,  // A B P X Z
                                         keys::digit_0,
                                         keys::digit_0 + 5,
                                         keys::digit_0 + 9,
                                         keys::f1,
                                         keys::f1 + 1,
                                         keys::f1 + 11,
                                         keys::printable_base + '%',
                                         keys::printable_base + ',',
                                         keys::special_base + 16,
                                         keys::special_base + 17,
                                         keys::special_base + 22,
                                         keys::space,
                                         keys::space};

// One generator feeds both the events and the game's draws, so the order of calls to next_event
// and next_value is part of what a seed means. An extra pick anywhere changes everything after it.
class player_input {
public:
    explicit player_input(std::uint64_t seed) : generator_(seed) {}

    // The next line of the script the soak plays.
    std::string next_event() {
        // Out of 10000 rolls, 800 are arrows, 100 Space, 100 other keys, 3 hit point items, 2
        // pause, 1 each for thisgame and about, and the remaining 8993 ticks. The bounds are
        // cumulative: 1004 falls under 1005 and clicks pause.
        const auto roll = pick(10000);
        if (roll < 800) return "key " + std::to_string(keys::left + pick(4));
        if (roll < 900) return "key " + std::to_string(keys::space);
        if (roll < 1000) return "key " + std::to_string(other_keys[pick(other_keys.size())]);
        if (roll < 1003) return click(hit_point_items_[pick(hit_point_items_.size())]);
        if (roll < 1005) return click(app::menu_script_name(&app::game::pause));
        if (roll == 1005) return click(app::menu_script_name(&app::game::thisgame));
        if (roll == 1006) return click(app::menu_script_name(&app::game::about));
        return "tick";
    }

    // A draw for the game, as a plain decimal the replay reads back to the same float.
    std::string next_value() {
        char text[16];
        // The padding to six digits keeps the value right: a pick of 42 becomes 0.000042, where
        // unpadded digits would read as 0.42. The largest is 0.999999, so a draw stays below 1.
        std::snprintf(text, sizeof text, "0.%06u", static_cast<unsigned>(pick(1000000)));
        return text;
    }

private:
    static std::string click(std::string_view item) { return "click " + std::string(item); }
    // Gives 0 to n - 1, and n must not be zero. The standard fixes the engine's output but not
    // that of its distributions, so a plain remainder gives the same run with every library.
    std::uint64_t pick(std::uint64_t n) { return generator_() % n; }
    const std::vector<std::string_view> hit_point_items_ = app::hit_point_item_names();
    std::mt19937_64 generator_;
};

}  // namespace

int soak(std::uint64_t seed, double hours, std::ostream& report, std::ostream* script) {
    // 64 ticks make a simulated second, so half an hour is 115200 ticks. The fraction is cut off.
    const auto total_ticks = static_cast<long long>(hours * 3600 * 64);
    report << "soak seed " << seed << ", " << hours << " simulated hours (" << total_ticks << " ticks)\n";
    player_input input(seed);
    session s;
    soak_figures f;
    std::vector<std::string> drawn;
    // The game receives the value parsed back from the text, and the same text goes to the script,
    // so a replay reads exactly the float used here.
    s.random.refill = [&] {
        drawn.push_back(input.next_value());
        return *script::parse_fraction(drawn.back());
    };
    s.window.after_handler = [&] {
        if (auto v = check_invariants(s)) throw found_violation{*v};
    };
    s.window.on_box = [&] {
        ++f.boxes;
        // The title must match to the space; every other box counts as a lost game.
        if (s.window.last_box.title == " [YOU WON!] ") {
            ++f.won;
        } else {
            ++f.lost;
        }
    };
    if (script) *script << "# soak seed " << seed << "\n";
    try {
        // The hook runs only after handlers, so the starting state needs a check of its own.
        if (auto v = check_invariants(s)) throw found_violation{*v};
        // Only ticks use up the hours. Keys and clicks come in between, about 111 events for every
        // 100 ticks.
        while (f.ticks < total_ticks) {
            const std::string line = input.next_event();
            const auto parsed = script::parse_line(line);
            // Emptied before each event, so that afterwards it holds just the draws this event
            // made.
            drawn.clear();
            // A program that stops before its hours are over fails the soak, as the remaining
            // ticks cannot be played.
            if (s.run(parsed.parsed) != outcome::ran) {
                report << "soak seed " << seed << " tick " << f.ticks << ": the program ended\n";
                return 1;
            }
            if (script) {
                // The draws are known only once the event has run, but a replay must have them
                // queued before it, so their line goes first: "random 0.250000 0.700000", then
                // "tick".
                if (!drawn.empty()) {
                    *script << "random";
                    for (const auto& v : drawn) *script << ' ' << v;
                    *script << '\n';
                }
                *script << line << '\n';
            }
            f.draws += static_cast<long long>(drawn.size());
            if (parsed.parsed.kind == event_kind::tick) {
                ++f.ticks;
            } else if (parsed.parsed.kind == event_kind::key) {
                // next_event makes ticks, keys and clicks only, so the last branch counts clicks.
                ++f.keys;
            } else {
                ++f.clicks;
            }
        }
    } catch (const found_violation& v) {
        // The tick is the number completed before the failure, so a violation during the very
        // first tick reports 0.
        report << "violation: soak seed " << seed << " tick " << f.ticks << ": " << v.what.field << ": "
               << v.what.detail << "\n";
        return 1;
    }
    if (script) {
        // The state the script must replay to, without the event number and name.
        const std::string last = trace_line(0, "end", s);
        *script << "# state" << last.substr(last.find(" |")) << '\n';
    }
    report << "soak seed " << seed << " passed: " << f.ticks << " ticks, " << f.keys << " keys, " << f.clicks
           << " clicks, " << f.draws << " random draws, " << f.boxes << " games ended (" << f.won << " won, " << f.lost
           << " lost)\n";
    return 0;
}

}  // namespace replay
