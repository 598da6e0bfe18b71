// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording fake of the platform: it keeps what the game did (captions,
// pictures, points, lines, timer intervals, menu states, windows shown) and
// answers from a script (random values, the box's answer). Time moves only
// when a test beats the clock.
//
// What grows with play (every picture load, point and line, box and
// announcement) is logged only for a window made with logs::kept, as a test
// that reads them asks; otherwise only counts, sums and the last values are
// kept, so that the replay tool and the soak run for any number of simulated
// hours in the same memory.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/platform.h"

namespace fake {

enum class logs { dropped, kept };

class sprite final : public platform::sprite {
public:
    explicit sprite(bool builtin) : picture(builtin ? "builtin" : "") {}
    float left() const override { return left_; }
    float top() const override { return top_; }
    void set_left(float twips) override { left_ = twips; }
    void set_top(float twips) override { top_ = twips; }
    float width() const override { return w; }
    float height() const override { return h; }
    void load_picture(const std::string& path) override;

    float w = 480;  // the size of a 32 x 32 picture
    float h = 480;
    std::string picture;             // the last file shown, without its folder; "builtin", or "" for none
    std::vector<std::string> loads;  // every path read, in order, while recording
    long load_count = 0;             // every read, recorded or not
    bool recording = false;          // a window with logs::kept sets it

private:
    float left_ = 0;
    float top_ = 0;
};

class label final : public platform::label {
public:
    explicit label(const platform::label_layout& s) : design(s), text(s.caption) {}
    void set_caption(std::string_view t) override;
    std::string caption() const override { return text; }
    // What a screen reader hears for it now.
    std::string spoken() const { return design.spoken ? design.spoken(text) : text; }
    void set_caption_for(platform::label& shown) override { caption_for = &shown; }
    platform::label* caption_for = nullptr;

    platform::label_layout design;
    std::string text;
    int writes = 0;
};

class menu_item final : public platform::menu_item {
public:
    bool checked() const override { return checked_; }
    void set_checked(bool on) override { checked_ = on; }
    bool enabled() const override { return enabled_; }
    void set_enabled(bool on) override { enabled_ = on; }
    void set_kind(platform::item_kind k) override { kind = k; }
    void set_offered(bool on) override { offered = on; }
    // What a click from the menu does: nothing while disabled.
    void click() const;
    std::function<void()>* after_handler = nullptr;

    menu_item* parent = nullptr;
    std::string caption;
    std::string shortcut;
    std::function<void()> on_click;
    platform::item_kind kind = platform::item_kind::command;
    bool offered = false;

private:
    bool checked_ = false;
    bool enabled_ = true;
};

struct point_op {
    float x;
    float y;
    platform::rgb colour;
};
struct line_op {
    float x1, y1, x2, y2;
    platform::rgb colour;
};

class surface final : public platform::surface {
public:
    void clear() override;
    void set_back_color(platform::rgb c) override { back = c; }
    void line(float x1, float y1, float x2, float y2, platform::rgb c) override;
    void set_point(float x, float y, platform::rgb c) override;

    platform::rgb back{};
    int clears = 0;
    // Since the last clear, while recording (a window with logs::kept sets it).
    bool recording = false;
    std::vector<line_op> lines;
    std::vector<point_op> points;
    // Since start-up: the set-point operations that painted white and all
    // others, with the sums of their coordinates.
    long long white = 0;
    long long not_white = 0;
    long long x_sum = 0;  // twips
    long long y_sum = 0;
};

class form final : public platform::form {
public:
    explicit form(const platform::form_layout& s) : design(s) {}
    void show() override { shown = true; }
    void hide() override { shown = false; }
    bool visible() const override { return shown; }

    platform::form_layout design;
    bool shown = false;
};

struct box_record {
    std::string title;
    std::string prompt;
    int answer;
    std::string spoken_title;
};

struct block_record {
    float left, top, width, height;
};

class window final : public platform::window {
public:
    explicit window(logs kept = logs::dropped);
    platform::surface& drawing() override { return surface_; }
    platform::sprite& add_sprite(bool builtin_picture) override;
    platform::label& add_label(const platform::label_layout& design) override;
    void add_block(float left, float top, float width, float height) override;
    platform::menu_item& add_menu_item(platform::menu_item* parent, const std::string& caption,
                                       const std::string& shortcut, std::function<void()> on_click) override;
    platform::timer& add_timer(int interval_ms, std::function<void()> on_timer) override;
    platform::form& add_form(const platform::form_layout& design) override;
    void on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) override;
    int ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) override;
    void announce(const std::string& words) override;
    void set_beats_per_second(int beats) override { beats_per_second = beats; }
    void click_when_left(platform::menu_item* item) override { left_item_ = static_cast<menu_item*>(item); }
    void choose_keys() override { ++keys_chosen; }
    // The desktop asks for high contrast when desktop_high_contrast is set.
    bool set_high_contrast(std::optional<bool> chosen) override {
        high_contrast = chosen.value_or(desktop_high_contrast);
        return high_contrast;
    }
    bool desktop_high_contrast = false;
    bool high_contrast = false;

    // Test side.
    // The desktop gives the keyboard to another program's window.
    void leave();
    // What the game asked for; the beats stay 1/64 s of the game's time.
    int beats_per_second = 64;
    void key(std::int16_t code, std::int16_t shift = 0);
    // One heartbeat: time advances 1/64 s and every due timer fires once.
    void beat() { clock_.beat(clock_.now() + platform::clock::beat_period); }
    void beats(int n) {
        for (int i = 0; i < n; ++i) beat();
    }
    menu_item& item(const std::string& caption_without_ampersand);

    surface& drawn() { return surface_; }
    std::vector<std::unique_ptr<sprite>> sprites;
    std::vector<std::unique_ptr<label>> labels;
    std::vector<block_record> blocks;
    std::vector<std::unique_ptr<menu_item>> items;
    std::vector<std::unique_ptr<form>> forms;

    // Runs after every handler the window delivers: a timer's, a key's, a menu click's.
    std::function<void()> after_handler;

    // The box: every box answers with `answer`; `on_box` runs while it is open.
    int answer = platform::answer_yes;
    std::function<void()> on_box;
    box_record last_box{};          // the box shown last, or open now
    long boxes_shown = 0;           // since start-up
    std::vector<box_record> boxes;  // every one, with logs kept
    int boxes_open = 0;
    int most_boxes_open = 0;
    // Every announcement, in order, with logs kept. The labels whose changes
    // are announced (design.announced) are heard through the platform's own
    // labels, not here.
    std::vector<std::string> announced;
    int keys_chosen = 0;  // how often the player was let choose the keys
    long captions() const;
    long picture_loads() const;

private:
    bool keeps_logs_;
    surface surface_;
    platform::clock clock_;
    std::function<void(std::int16_t, std::int16_t)> key_handler_;
    menu_item* left_item_ = nullptr;
};

class program final : public platform::program {
public:
    [[noreturn]] void end() override;
    std::string directory() const override { return dir; }

    std::string dir = "/opt/zorblat";
    int ends = 0;
};

struct random_exhausted {};

// Answers from a queue of values. When it runs dry it asks `refill`, and
// without one throws random_exhausted.
class scripted_random final : public platform::random_source {
public:
    float next() override;
    void push(std::initializer_list<float> values) { queue.insert(queue.end(), values); }

    std::deque<float> queue;
    std::function<float()> refill;
    long draws = 0;
};

}  // namespace fake
