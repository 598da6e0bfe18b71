// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fake/fake_platform.h"

#include <cmath>
#include <stdexcept>

namespace fake {

void sprite::load_picture(const std::string& path) {
    ++load_count;
    // The count grows either way; the list of paths would grow with every load, so it is kept only
    // when recording.
    if (recording) loads.push_back(path);
    // In place: once its storage holds the longest name, a load allocates nothing.
    const auto slash = path.find_last_of('/');
    // Keeps what follows the last slash: "pics/a.bmp" gives "a.bmp", and a path without a slash is
    // kept whole.
    picture.assign(path, slash == std::string::npos ? 0 : slash + 1);
}

void label::set_caption(std::string_view t) {
    text = std::string(t);
    ++writes;
}

void menu_item::click() const {
    // A disabled item, or one without a handler, does nothing, and the hook after it does not run
    // either.
    if (!enabled() || !on_click) return;
    on_click();
    if (after_handler && *after_handler) (*after_handler)();
}

// Only the drawn lines and points go; the white, not_white and coordinate totals run on across
// clears.
void surface::clear() {
    ++clears;
    lines.clear();
    points.clear();
}

void surface::line(float x1, float y1, float x2, float y2, platform::rgb c) {
    if (recording) lines.push_back({x1, y1, x2, y2, c});
}

void surface::set_point(float x, float y, platform::rgb c) {
    if (recording) points.push_back({x, y, c});
    // These totals are kept even when points are not recorded, so drawing can still be checked
    // without the logs.
    if (c == platform::rgb{255, 255, 255}) {
        ++white;
    } else {
        ++not_white;
    }
    // Each coordinate is rounded before it is added, halves away from zero: 2.5 adds 3, -2.5 adds
    // -3.
    x_sum += std::lround(x);
    y_sum += std::lround(y);
}

window::window(logs kept) : keeps_logs_(kept == logs::kept) { surface_.recording = keeps_logs_; }

platform::sprite& window::add_sprite(bool builtin_picture) {
    // Each sprite is its own heap object, so the reference returned stays good while more sprites
    // are added.
    sprites.push_back(std::make_unique<sprite>(builtin_picture));
    sprites.back()->recording = keeps_logs_;
    return *sprites.back();
}

platform::label& window::add_label(const platform::label_layout& design) {
    labels.push_back(std::make_unique<label>(design));
    return *labels.back();
}

void window::add_block(float left, float top, float width, float height) {
    blocks.push_back({left, top, width, height});
}

platform::menu_item& window::add_menu_item(platform::menu_item* parent, const std::string& caption,
                                           const std::string& shortcut, std::function<void()> on_click) {
    auto item = std::make_unique<menu_item>();
    // The cast is unchecked: parent must be null or an item of this fake.
    item->parent = static_cast<menu_item*>(parent);
    item->caption = caption;
    item->shortcut = shortcut;
    item->on_click = std::move(on_click);
    // The hook's address, not a copy, so a hook set after the item was added still runs on its
    // clicks.
    item->after_handler = &after_handler;
    items.push_back(std::move(item));
    return *items.back();
}

platform::timer& window::add_timer(int interval_ms, std::function<void()> on_timer) {
    // Captures this and looks the hook up at each tick, so a hook set later counts here too; the
    // window must outlive the timer's last tick.
    auto with_hook = [this, handler = std::move(on_timer)] {
        handler();
        if (after_handler) after_handler();
    };
    return clock_.add(interval_ms, std::move(with_hook));
}

platform::form& window::add_form(const platform::form_layout& design) {
    forms.push_back(std::make_unique<form>(design));
    return *forms.back();
}

void window::key(std::int16_t code, std::int16_t shift) {
    key_handler_(code, shift);
    if (after_handler) after_handler();
}

void window::on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) { key_handler_ = std::move(handler); }

void window::announce(const std::string& words) {
    if (keeps_logs_) announced.push_back(words);
}

// Returns at once with the scripted answer. on_box runs while the box counts as open and the clock
// is held; since answer is read again at the end, on_box can still change what is returned, though
// last_box keeps the earlier value.
int window::ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) {
    last_box = {title, prompt, answer, spoken_title};
    ++boxes_shown;
    if (keeps_logs_) boxes.push_back(last_box);
    ++boxes_open;
    // The high-water mark: a second box asked for from within on_box makes it 2.
    if (boxes_open > most_boxes_open) most_boxes_open = boxes_open;
    clock_.hold(true);
    if (on_box) on_box();
    clock_.hold(false);
    --boxes_open;
    return answer;
}

void window::leave() {
    if (left_item_ && left_item_->enabled() && !left_item_->checked()) left_item_->click();
}

// Compares captions with every '&' dropped, so "&Help" is found as "Help"; the first item added
// wins, and an unknown caption throws.
menu_item& window::item(const std::string& caption_without_ampersand) {
    for (auto& i : items) {
        std::string plain;
        for (char ch : i->caption) {
            if (ch != '&') plain += ch;
        }
        if (plain == caption_without_ampersand) return *i;
    }
    throw std::out_of_range("no menu item " + caption_without_ampersand);
}

long window::captions() const {
    long n = 0;
    for (const auto& l : labels) n += l->writes;
    return n;
}

long window::picture_loads() const {
    long n = 0;
    for (const auto& s : sprites) n += s->load_count;
    return n;
}

// Throws so that control does not return to the caller, with the call already counted.
void program::end() {
    ++ends;
    throw platform::program_ended{};
}

float scripted_random::next() {
    // Queued values go first; refill is asked for one value only when the queue is empty. A draw
    // that finds nothing throws before it is counted.
    if (queue.empty() && refill) queue.push_back(refill());
    if (queue.empty()) throw random_exhausted{};
    ++draws;
    const float v = queue.front();
    queue.pop_front();
    return v;
}

}  // namespace fake
