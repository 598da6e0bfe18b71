// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recording.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "app/game.h"
#include "app/line_reader.h"
#include "app/menu_items.h"
#include "app/printable.h"
#include "app/script.h"

namespace app {

recording::recording(platform::window& inner, platform::random_source& source, int fd, std::string path)
    : window_between(inner), source_(source), fd_(fd), path_(std::move(path)) {}

recording::~recording() {
    finish();
    ::close(fd_);
}

namespace {

// A line of values ends once it holds this many bytes: with one more value
// of the longest text a float takes (under 200 bytes; below 1, some 50), far
// within the longest line a script may have.
constexpr std::size_t random_line_bytes = 2048;
static_assert(random_line_bytes + 256 < script::longest_line);

}  // namespace

float recording::next() {
    if (next_ahead_ == ahead_count_) draw_ahead();
    return ahead_[next_ahead_++];
}

void recording::draw_ahead() {
    next_ahead_ = 0;
    ahead_count_ = 0;
    const std::size_t start = random_lines_.size();
    random_lines_ += "random";
    while (ahead_count_ < ahead_.size() && random_lines_.size() - start < random_line_bytes) {
        const float value = source_.next();
        ahead_[ahead_count_++] = value;
        const std::string text = script::fraction_text(value);
        random_lines_ += ' ';
        // The script reads ".25" as "0.25": a byte less for each value.
        random_lines_.append(text, text.starts_with("0.") ? 1 : 0);
    }
    random_lines_ += '\n';
}

platform::menu_item& recording::add_menu_item(platform::menu_item* parent, const std::string& caption,
                                              const std::string& shortcut, std::function<void()> on_click) {
    if (!on_click) return inner_.add_menu_item(parent, caption, shortcut, nullptr);
    // The item is known once added; the click is named after it then.
    auto item = std::make_shared<platform::menu_item*>(nullptr);
    platform::menu_item& added =
        inner_.add_menu_item(parent, caption, shortcut, [this, item, click = std::move(on_click)] {
            // The Settings menu changes how the game is played, not the
            // game: its clicks are no events of it.
            const menu_entry* row = game_ ? menu_entry_named(game_->name_of(*item)) : nullptr;
            if (row && !is_setting(*row)) begin("click " + std::string(row->script_name));
            click();
        });
    *item = &added;
    return added;
}

platform::timer& recording::add_timer(int interval_ms, std::function<void()> on_timer) {
    // A timer of its own ahead of the game's, due at every beat: the clock
    // fires timers in the order they were added, so it marks where a beat
    // begins before any of the game's timers runs in it.
    if (!beat_timer_added_) {
        beat_timer_added_ = true;
        inner_.add_timer(1, [this] { begin("tick"); });
    }
    return inner_.add_timer(interval_ms, std::move(on_timer));
}

void recording::on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) {
    inner_.on_key_down([this, handler = std::move(handler)](std::int16_t key, std::int16_t shift) {
        begin("key " + std::to_string(key));
        handler(key, shift);
    });
}

int recording::ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) {
    // On disk before the box shows: a program ended while it is open (a
    // signal, the display lost) leaves the event, answered No.
    if (!failed_ && !line_.empty()) put(text_of(platform::answer_no));
    box_open_ = true;
    answer_ = inner_.ask_yes_no(prompt, title, spoken_title);
    box_open_ = false;
    if (!failed_ && !line_.empty() && answer_ != platform::answer_no) put(text_of(answer_));
    return answer_;
}

void recording::begin(std::string line) {
    finish();
    line_ = std::move(line);
}

std::string recording::text_of(int answer) const {
    std::string text = random_lines_;
    if (answer != 0) text += answer == platform::answer_yes ? "answer yes\n" : "answer no\n";
    text += line_ + '\n';
    return text;
}

void recording::finish() {
    if (line_.empty() || box_open_) return;
    if (!failed_ && put(text_of(answer_))) whole_ += static_cast<off_t>(put_size_);
    put_size_ = 0;
    line_.clear();
    random_lines_.clear();
    answer_ = 0;
}

bool recording::put(const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n =
            ::pwrite(fd_, text.data() + written, text.size() - written, whole_ + static_cast<off_t>(written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            failed_ = true;
            put_size_ = 0;
            // Whatever part of the event reached the file goes again.
            while (::ftruncate(fd_, whole_) < 0 && errno == EINTR) {
            }
            std::fprintf(stderr, "zorblat: %s: cannot write: %s; the recording stops at its last whole event\n",
                         printable(path_).c_str(), std::strerror(error));
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // An event written again is never shorter; were it so, nothing of the
    // old one may stay behind it.
    if (text.size() < put_size_) {
        while (::ftruncate(fd_, whole_ + static_cast<off_t>(text.size())) < 0 && errno == EINTR) {
        }
    }
    put_size_ = text.size();
    return true;
}

}  // namespace app
