// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/script.h"

#include "app/menu_items.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

#include "app/printable.h"

namespace script {

namespace {

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return false;
    }
    return true;
}

// Any count of leading zeros: "timer 01" and "key 0000040" are as written.
std::optional<int> whole_number(std::string_view word, int low, int high) {
    if (!all_digits(word)) return std::nullopt;
    const std::size_t first = word.find_first_not_of('0');
    word = first == std::string_view::npos ? std::string_view("0") : word.substr(first);
    if (word.size() > 6) return std::nullopt;  // above any range here
    const int value = std::atoi(std::string(word).c_str());
    if (value < low || value > high) return std::nullopt;
    return value;
}

// The first word of rest, a space or its end after it; rest is left holding
// what follows that space. The line is never copied, so that reading it
// allocates nothing.
std::string_view take_word(std::string_view& rest) {
    const std::size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    return word;
}

// A piece of the line for an error message: at most 80 bytes, with what is
// not printable escaped, so that a hostile script cannot fill or drive the
// terminal that shows the message.
std::string quoted(std::string_view text) {
    constexpr std::size_t most = 80;
    return app::printable(text.substr(0, most)) + (text.size() > most ? "..." : "");
}

// In the C locale whatever the program's: Qt takes the user's, whose
// decimal point may be a comma for printf and strtof. While the point is a
// point, as in the C locale, printf and strtof write and read the very same
// text as a stream of the C locale, at a fraction of its cost.
bool point_is_a_point() {
    const std::lconv* numbers = std::localeconv();
    return numbers && numbers->decimal_point && std::strcmp(numbers->decimal_point, ".") == 0;
}

std::string fixed_text(float value, int digits) {
    if (point_is_a_point()) {
        char text[256];  // the longest: 39 digits, a point and 149 more
        const int n = std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
        if (n > 0 && static_cast<std::size_t>(n) < sizeof text) return std::string(text, static_cast<std::size_t>(n));
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(digits) << value;
    return out.str();
}

// The float a fixed text of our own reads as. It is always a well-formed
// number, so no failure is asked: strtof sets ERANGE for a subnormal result,
// and a C++ library may then set the stream's failure flag, while both keep
// the value read.
float read_fixed(const std::string& text) {
    if (point_is_a_point()) return std::strtof(text.c_str(), nullptr);
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    float back = 0;
    in >> back;
    return back;
}

// The text one unit of its last digit further from zero: "0.19" gives "0.20", "9.9" gives "10.0".
std::string one_digit_up(std::string text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.') continue;
        if (text[i] == '-') {
            text.insert(i + 1, 1, '1');
            return text;
        }
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        text[i] = '0';
    }
    text.insert(0, 1, '1');
    return text;
}

}  // namespace

std::optional<float> parse_fraction(std::string_view word) {
    const std::size_t point = word.find('.');
    const std::string_view whole = word.substr(0, point);
    if (point == std::string_view::npos) {
        if (!all_digits(whole)) return std::nullopt;
    } else {
        const std::string_view fraction = word.substr(point + 1);
        if (!(whole.empty() || all_digits(whole)) || !all_digits(fraction)) return std::nullopt;
    }
    const float value = read_fixed(std::string(word));  // the nearest float, whatever the locale's point
    if (!(value < 1.0F)) return std::nullopt;
    return value;
}

namespace {

// The text of this many digits after the point that reads back as the value, or nothing.
std::optional<std::string> text_with(float value, int digits) {
    std::string nearest = fixed_text(value, digits);
    const float back = read_fixed(nearest);
    if (back == value) return nearest;
    if (std::fabs(back) < std::fabs(value)) {
        std::string further = one_digit_up(nearest);
        if (read_fixed(further) == value) return further;
    }
    return std::nullopt;
}

}  // namespace

namespace {

// The same texts by whole-number arithmetic, for a value m / 2^s with m
// whole below 2^24 and s from 0 to 100, and up to 19 digits: every value the
// game draws, and most others. It needs neither printf nor strtof, whose
// long-double arithmetic the browser's C library does in software.
__extension__ typedef unsigned __int128 wide;

struct binary_fraction {
    std::uint64_t m = 0;
    int s = 0;
    bool power_of_two = false;  // the floats below lie twice as close
    bool negative = false;
};

std::optional<binary_fraction> as_binary_fraction(float value) {
    int exponent = 0;
    const float mantissa = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 24));
    const int s = 24 - exponent;
    // Below 2^-76 (s above 100) lie the subnormals, whose spacing differs.
    if (m == 0 || s < 0 || s > 100) return std::nullopt;
    return binary_fraction{m, s, m == std::uint64_t{1} << 23, std::signbit(value)};
}

constexpr int most_exact_digits = 19;  // 10^19 is the largest power of ten below 2^64

wide power_of_ten(int digits) {
    wide p = 1;
    for (int i = 0; i < digits; ++i) p *= 10;
    return p;
}

// Whether q / 10^digits reads back as the value: within half its spacing
// either side (a quarter below a power of two), a tie going to the even one.
bool reads_back(const binary_fraction& v, wide q, int digits) {
    const wide scale = power_of_ten(digits);
    const wide exact = static_cast<wide>(v.m) * scale;  // the value, times 10^digits and 2^s
    const wide text = q << v.s;
    const bool even = (v.m & 1) == 0;
    if (text >= exact) {
        const wide twice = 2 * (text - exact);
        return twice < scale || (twice == scale && even);
    }
    const wide below = (v.power_of_two ? 4 : 2) * (exact - text);
    return below < scale || (below == scale && even);
}

// The nearest text of this many digits, or the one further out, if either reads back.
std::optional<wide> exact_text_with(const binary_fraction& v, int digits) {
    const wide exact = static_cast<wide>(v.m) * power_of_ten(digits);
    wide q = exact >> v.s;
    const wide rest = exact - (q << v.s);
    const wide half = wide{1} << v.s;
    if (2 * rest > half || (2 * rest == half && (q & 1) != 0)) ++q;
    if (reads_back(v, q, digits)) return q;
    if ((q << v.s) < exact && reads_back(v, q + 1, digits)) return q + 1;
    return std::nullopt;
}

std::string exact_text(const binary_fraction& v, wide q, int digits) {
    const wide scale = power_of_ten(digits);
    std::string text = v.negative ? "-" : "";
    text += std::to_string(static_cast<std::uint64_t>(q / scale));
    if (digits > 0) {
        std::string fraction = std::to_string(static_cast<std::uint64_t>(q % scale));
        text += '.';
        text.append(static_cast<std::size_t>(digits) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

}  // namespace

std::string fraction_text(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return std::signbit(value) ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // Fixed, never an exponent: the fewest digits after the point that read
    // back as the same float, and of those the nearest. Each count is first
    // rounded from the value's exact decimal expansion, the nearest text of
    // that length. Where that reads as a smaller float, the text one digit
    // further out may still read back: at a power of two the floats below lie
    // twice as close as those above.
    //
    // A count that reads back, every longer one does, so the fewest is
    // searched by halves: from the zeros that must follow the point (below
    // 10^-z no shorter text but 0 is near) to nine significant digits, which
    // any float needs at most; 149 digits write any float exactly.
    const double magnitude = std::fabs(static_cast<double>(value));
    int low = magnitude < 1 ? static_cast<int>(std::floor(-std::log10(magnitude))) : 0;
    int high = low + 9;
    if (const auto v = as_binary_fraction(value); v && high <= most_exact_digits) {
        std::optional<wide> found = exact_text_with(*v, high);
        int found_digits = high;
        while (found && low < high) {
            const int middle = low + (high - low) / 2;
            if (auto shorter = exact_text_with(*v, middle)) {
                found = shorter;
                found_digits = high = middle;
            } else {
                low = middle + 1;
            }
        }
        if (found) return exact_text(*v, *found, found_digits);
    }
    std::optional<std::string> found = text_with(value, high);
    while (!found && high < 149) found = text_with(value, ++high);
    if (!found) return fixed_text(value, 149);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (auto shorter = text_with(value, middle)) {
            found = std::move(shorter);
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return *found;
}

parsed_line parse_line(std::string_view line) {
    parsed_line out;
    parse_line(line, out);
    return out;
}

void parse_line(std::string_view line, parsed_line& out) {
    out.kind = line_kind::skip;
    out.parsed.kind = event_kind::tick;
    out.parsed.values.clear();
    out.parsed.number = 0;
    out.parsed.name.clear();
    out.error.clear();
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.text.assign(line);
    if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#') return;
    out.kind = line_kind::error;
    // A word is empty just where the line starts or ends with a space or holds two together.
    if (line.front() == ' ' || line.back() == ' ' || line.find("  ") != std::string_view::npos) {
        out.error = "words must be separated by single spaces";
        return;
    }
    const auto word_count = static_cast<std::size_t>(1 + std::count(line.begin(), line.end(), ' '));
    std::string_view rest = line;
    const std::string_view verb = take_word(rest);  // rest: the words after it
    event& e = out.parsed;
    if (verb == "random") {
        if (word_count < 2) {
            out.error = "random needs at least one value";
            return;
        }
        e.kind = event_kind::random;
        while (!rest.empty()) {
            const std::string_view word = take_word(rest);
            const auto v = parse_fraction(word);
            if (!v) {
                out.error = "not a plain decimal below 1: " + quoted(word);
                return;
            }
            e.values.push_back(*v);
        }
    } else if (verb == "key" || verb == "timer") {
        const bool is_key = verb == "key";
        const auto n = word_count == 2 ? whole_number(rest, is_key ? 0 : 1, is_key ? 32767 : 6) : std::nullopt;
        if (!n) {
            out.error = is_key ? "key needs one code from 0 to 32767" : "timer needs one number from 1 to 6";
            return;
        }
        e.kind = is_key ? event_kind::key : event_kind::timer;
        e.number = *n;
    } else if (verb == "tick") {
        if (word_count != 1) {
            out.error = "tick takes nothing more";
            return;
        }
        e.kind = event_kind::tick;
    } else if (verb == "click") {
        const app::menu_entry* row = app::menu_entry_named(rest);
        if (word_count != 2 || !row || !row->clickable() || app::is_setting(*row)) {
            out.error = "click needs one of " + app::menu_script_names();
            return;
        }
        e.kind = event_kind::click;
        e.name.assign(rest);
    } else if (verb == "answer") {
        if (word_count != 2 || (rest != "yes" && rest != "no")) {
            out.error = "answer needs yes or no";
            return;
        }
        e.kind = event_kind::answer;
        e.name.assign(rest);
    } else {
        out.error = "unknown event: " + quoted(verb);
        return;
    }
    out.kind = line_kind::event;
}

}  // namespace script
