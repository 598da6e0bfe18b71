// SPDX-License-Identifier: GPL-3.0-or-later
// zorblat-replay: the whole game, headless, on the fake platform.
//
//   zorblat-replay < script        runs the script, one trace line per event
//   zorblat-replay --check FILE    whether the recording's last game was won,
//                                  and in how many beats
//   zorblat-replay --soak SEED --hours H [--script FILE]
//                                  plays alone for H simulated hours; SEED may be
//                                  "fresh" for a seed from the system's entropy

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "app/line_reader.h"
#include "app/printable.h"
#include "app/proof.h"
#include "app/script.h"
#include "app/replay_session.h"
#include "tools/replay/soak.h"
#include "tools/replay/trace.h"

namespace {

int usage() {
    std::cerr << "usage: zorblat-replay < script\n"
                 "       zorblat-replay --check FILE\n"
                 "       zorblat-replay --soak SEED|fresh --hours H [--script FILE]\n";
    return 2;
}

// A write that failed (a full disk, a closed standard output) is an error,
// never a success.
int write_failed(const std::string& what) {
    std::cerr << "zorblat-replay: cannot write " << what << ": " << std::strerror(errno) << '\n';
    return 1;
}

// Output is buffered, so a failed write may show up only at this flush; it then replaces the given
// status with 1.
int finished(int status) {
    if (!std::cout.flush()) return write_failed("the standard output");
    return status;
}

int run_script(int fd) {
    replay::session s;
    std::cout << replay::trace_line(0, "init", s) << '\n';
    s.window.on_box = [&] {
        const auto& b = s.window.last_box;
        std::cout << "box \"" << b.title << "\" \"" << b.prompt << "\" "
                  << (b.answer == platform::answer_yes ? "yes" : "no") << '\n';
    };
    script::line_reader reader(fd);
    std::string line;
    long event_number = 0;
    auto refuse = [&](const std::string& why) {
        std::cout.flush();
        std::cerr << "error: line " << reader.number() << ": " << why << '\n';
        return 2;
    };
    using got = script::line_reader::got;
    while (true) {
        const got g = reader.next(line);
        if (g == got::end) break;
        if (g == got::failed) {
            std::cout.flush();
            std::cerr << "zorblat-replay: cannot read the script: " << std::strerror(reader.error()) << '\n';
            return 1;
        }
        if (g == got::too_long) {
            return refuse("longer than any event (at most " + std::to_string(script::longest_line) + " bytes)");
        }
        if (g == got::cut_short) {
            // A file cut short holds part of its last event: the game stands
            // where its last whole event left it.
            std::cout.flush();
            std::cerr << "zorblat-replay: line " << reader.number() << ": cut short (no newline at its end); not run\n";
            break;
        }
        const auto parsed = script::parse_line(line);
        if (parsed.kind == script::line_kind::skip) continue;
        if (parsed.kind == script::line_kind::error) return refuse(parsed.error);
        const auto result = s.run(parsed.parsed);
        if (result == replay::outcome::random_exhausted) {
            std::cout.flush();
            std::cerr << "error: random source exhausted\n";
            return 2;
        }
        std::cout << replay::trace_line(++event_number, parsed.text, s) << '\n';
        if (result == replay::outcome::ended) return 0;
    }
    return 0;
}

// One line: the win and its numbers (status 0), or why it is none (status 1).
int check(const std::string& path) {
    const app::proved_game p = app::prove_file(path);
    if (p.won) {
        std::cout << "won: hit points " << p.hit_points << ", beats " << p.beats << ", kept " << p.kept << '\n';
    } else {
        std::cout << "not won: " << app::printable(path) << ' ' << p.why << '\n';
    }
    return p.won ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    if (argc == 1) return finished(run_script(0));
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return finished(check(argv[2]));
    std::string seed_text;
    std::string hours_text;
    std::string script_path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        if (arg == "--soak") {
            seed_text = argv[++i];
        } else if (arg == "--hours") {
            hours_text = argv[++i];
        } else if (arg == "--script") {
            script_path = argv[++i];
        } else {
            return usage();
        }
    }
    if (seed_text.empty() || hours_text.empty()) return usage();
    std::uint64_t seed = 0;
    if (seed_text == "fresh") {
        std::random_device entropy;
        seed = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
    } else {
        // Digits only, within 0..2^64-1: strtoull would wrap "-1" and clip 2^64.
        const char* last = seed_text.data() + seed_text.size();
        const auto [stop, error] = std::from_chars(seed_text.data(), last, seed);
        if (error != std::errc{} || stop != last) {
            std::cerr << "zorblat-replay: the seed must be a whole number from 0 to 18446744073709551615\n";
            return 2;
        }
    }
    char* end = nullptr;
    const double hours = std::strtod(hours_text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(hours) || !(hours > 0)) {
        std::cerr << "zorblat-replay: the hours must be a finite number above 0\n";
        return 2;
    }
    std::ofstream script;
    if (!script_path.empty()) {
        script.open(script_path);
        if (!script) {
            std::cerr << "zorblat-replay: cannot write " << script_path << '\n';
            return 2;
        }
    }
    const int status = replay::soak(seed, hours, std::cout, script_path.empty() ? nullptr : &script);
    if (!script_path.empty() && !script.flush()) return write_failed(script_path);
    return finished(status);
}
