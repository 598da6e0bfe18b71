// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bests.h"

#include <algorithm>
#include <charconv>

#include "app/menu_items.h"

namespace app {

namespace {

// Turns the index text into claims and back, and decides whether a proved game replaces a standing
// best. read_index cuts the text into lines and hands each to read_claim, which takes a line only
// when every word passes its check. index_text writes the same five words, so valid claims come
// back unchanged. kind_name supplies the spelling of a kind for reading, writing and file names
// alike, so a change there turns away indexes already written.
template <typename number>
std::optional<number> whole(std::string_view word, number most) {
    number n{};
    const char* last = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), last, n);
    // from_chars stops at the first character that does not fit, so comparing stop with last
    // refuses "12x". It does take a minus sign, and the bound on n is only an upper one, hence the
    // separate test for '-'.
    if (word.empty() || word[0] == '-' || error != std::errc{} || stop != last || n > most) return std::nullopt;
    return n;
}

// Tests the form alone: 20 characters, a digit wherever the shape has 'd' and the shape's own
// character elsewhere. Month and hour ranges are not looked at.
bool is_utc_time(std::string_view t) {
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    if (t.size() != shape.size()) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (shape[i] == 'd' ? (t[i] < '0' || t[i] > '9') : t[i] != shape[i]) return false;
    }
    return true;
}

std::optional<best> read_claim(std::string_view line) {
    std::array<std::string_view, 5> words;
    std::size_t count = 0;
    while (count < words.size()) {
        const auto space = line.find(' ');
        words[count++] = line.substr(0, space);
        if (space == std::string_view::npos) {
            line = {};
            break;
        }
        line.remove_prefix(space + 1);
    }
    // Four words fail on the count, and a sixth leaves text in line. Two spaces in a row give an
    // empty word, which the checks below refuse.
    if (count != words.size() || !line.empty()) return std::nullopt;
    best b;
    const auto levels = hit_point_levels();
    const auto hp = whole<int>(words[0], 1000);
    if (!hp || std::find(levels.begin(), levels.end(), *hp) == levels.end()) return std::nullopt;
    b.hit_points = *hp;
    if (words[1] == kind_name(best_kind::fewest_beats)) {
        b.kind = best_kind::fewest_beats;
    } else if (words[1] == kind_name(best_kind::most_kept)) {
        b.kind = best_kind::most_kept;
    } else {
        return std::nullopt;
    }
    const auto beats = whole<std::int64_t>(words[2], std::int64_t{1} << 40);
    // The level just read bounds this word, so it has to be parsed first: at level 3, kept may be
    // 1, 2 or 3.
    const auto kept = whole<int>(words[3], b.hit_points);
    if (!beats || !kept || *kept == 0 || !is_utc_time(words[4])) return std::nullopt;
    b.beats = *beats;
    b.kept = *kept;
    b.won = std::string(words[4]);
    return b;
}

}  // namespace

std::string_view kind_name(best_kind kind) { return kind == best_kind::fewest_beats ? "fewest-beats" : "most-kept"; }

std::vector<int> hit_point_levels() {
    std::vector<int> levels;
    for (const menu_entry& e : menu_entries) {
        if (e.is_hit_point_item()) levels.push_back(e.hit_points);
    }
    return levels;
}

std::string index_text(std::span<const best> bests) {
    std::string text;
    for (const best& b : bests) {
        text += std::to_string(b.hit_points) + ' ' + std::string(kind_name(b.kind)) + ' ' + std::to_string(b.beats) +
                ' ' + std::to_string(b.kept) + ' ' + b.won + '\n';
    }
    return text;
}

std::vector<best> read_index(std::string_view text) {
    std::vector<best> bests;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = text.substr(0, end);
        // A last line without a newline is still read. Without the npos case, end + 1 would wrap
        // to 0 and the same text would be read for ever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const auto claim = read_claim(line);
        if (!claim) continue;
        const bool known = std::any_of(bests.begin(), bests.end(), [&](const best& b) {
            return b.hit_points == claim->hit_points && b.kind == claim->kind;
        });
        if (!known) bests.push_back(*claim);
    }
    return bests;
}

std::string recording_name(int hit_points, best_kind kind) {
    for (const int level : hit_point_levels()) {
        if (level == hit_points) return std::to_string(level) + '-' + std::string(kind_name(kind)) + ".script";
    }
    return {};
}

// A tie leaves the standing best in place. For most_kept, beats decide between equal hit points: 2
// kept in 2000 beats replaces 2 kept in 2400, but 1 kept in 500 does not.
bool beats_best(best_kind kind, const proved_game& won, const best* standing) {
    if (!won.won) return false;
    if (!standing) return true;
    if (kind == best_kind::fewest_beats) return won.beats < standing->beats;
    return won.kept > standing->kept || (won.kept == standing->kept && won.beats < standing->beats);
}

// The kind and the time of the win take no part, so a claim stands or falls by its level, beats
// and kept alone.
bool proves(const proved_game& proof, const best& claim) {
    return proof.won && proof.hit_points == claim.hit_points && proof.beats == claim.beats && proof.kept == claim.kept;
}

}  // namespace app
