// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game needs of the windowing platform, as small abstract classes.
// Everything is called on the window's one thread. Positions and sizes are
// float twips (15 to a logical pixel); only the platform converts to pixels.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(rgb, rgb) = default;
};

// Thrown by program::end(); whoever delivers events to the game catches it,
// so that the rest of the handler that ended the program never runs.
struct program_ended {};

class sprite {
public:
    virtual ~sprite() = default;
    virtual float left() const = 0;
    virtual float top() const = 0;
    virtual void set_left(float twips) = 0;
    virtual void set_top(float twips) = 0;
    virtual float width() const = 0;  // from the picture: 480 for 32 pixels
    virtual float height() const = 0;
    // Reads the file anew. One that cannot be read leaves the picture as it was.
    virtual void load_picture(const std::string& path) = 0;
};

class label {
public:
    virtual ~label() = default;
    virtual void set_caption(std::string_view text) = 0;
    virtual std::string caption() const = 0;
    // This label's caption names what the other one shows ("captured" over
    // the count): a screen reader reads them as one.
    virtual void set_caption_for(label& shown) = 0;
};

class timer {
public:
    virtual ~timer() = default;
    // Milliseconds; 0 stops it, any other value restarts its count from now.
    virtual void set_interval(int ms) = 0;
    virtual int interval() const = 0;
};

// What an item is to a screen reader; it looks the same whatever its kind.
enum class item_kind {
    command,  // does something when clicked; an item without a click of its own opens a menu
    toggle,   // on or off, as its check mark shows
    choice,   // one of the items of its menu that exclude one another, ticked or not
};

class menu_item {
public:
    virtual ~menu_item() = default;
    virtual bool checked() const = 0;
    virtual void set_checked(bool on) = 0;
    virtual bool enabled() const = 0;
    // A disabled item and its shortcut do nothing.
    virtual void set_enabled(bool on) = 0;
    virtual void set_kind(item_kind kind) = 0;
    // The item its menu marks as the one last chosen (in bold on the
    // desktop); the keys that reach an item stay as they are. One a menu at
    // most.
    virtual void set_offered(bool on) = 0;
};

// The window's persistent drawing surface, under every control.
class surface {
public:
    virtual ~surface() = default;
    virtual void clear() = 0;
    virtual void set_back_color(rgb colour) = 0;
    virtual void line(float x1, float y1, float x2, float y2, rgb colour) = 0;
    // One pixel; a point outside the surface does nothing.
    virtual void set_point(float x, float y, rgb colour) = 0;
    // Points at whole twips, in order, of one colour: set_point on each
    // (xs and ys pair up; the longer one's extra points are passed over).
    // A bullet's ring is eight: a surface may set them in one pass.
    virtual void set_points(std::span<const std::int16_t> xs, std::span<const std::int16_t> ys, rgb colour) {
        for (std::size_t k = 0; k < xs.size() && k < ys.size(); ++k) set_point(xs[k], ys[k], colour);
    }
};

class form {
public:
    virtual ~form() = default;
    virtual void show() = 0;  // never blocks
    virtual void hide() = 0;
    virtual bool visible() const = 0;
};

enum class text_align { left, right, centre };

// A font as the game names it: families in the order to try them, the first
// the platform has winning; whether they are fixed-pitch (what to look for
// when none is found); the size in points, at 96 dpi on the screen.
struct font_choice {
    std::vector<std::string> families;
    bool fixed_pitch = false;
    float points = 0;
    bool bold = false;
    bool italic = false;
};

// What a label shows, so that a front end can style or place a kind of
// label whatever order the labels are made in.
enum class label_role {
    text,        // words that stay: a text window's lines
    position,    // a sprite's Left and Top, with every step
    hit_points,  // the player's hit points
    heading,     // the word over the captures
    captured,    // the count of captures
};

// The role's name, the same in every front end: "text", "position", ...
constexpr const char* role_name(label_role role) {
    switch (role) {
        case label_role::position: return "position";
        case label_role::hit_points: return "hit_points";
        case label_role::heading: return "heading";
        case label_role::captured: return "captured";
        case label_role::text: break;
    }
    return "text";
}

// An auto-sized, transparent label in the platform's default text colour.
// It keeps the edge its alignment names (left, right or centre) as its text changes.
struct label_layout {
    float left = 0;
    float top = 0;
    float width = 0;  // design size, before the first caption
    float height = 0;
    text_align align = text_align::left;
    font_choice font;
    std::string caption;
    // What a screen reader says for the label, made from its caption when the
    // reader asks (the labels change with every step); none: the caption itself.
    // The visible text is the caption either way.
    std::function<std::string(std::string_view caption)> spoken = nullptr;
    // Each change of the caption is spoken as it happens, without the focus
    // moving: for the few labels whose changes matter in play.
    bool announced = false;
    label_role role = label_role::text;
};

// A fixed-size window owned by the game window, with a close button only.
struct form_layout {
    std::string caption;
    float width = 0;  // client area
    float height = 0;
    std::vector<label_layout> labels;
};

// The game's pictures, as the platform that reads them needs to know them.
struct picture_rules {
    int side_px = 0;  // every picture is square, this many pixels a side; a file of another size is refused
    const char* const* builtin_xpm = nullptr;  // the enemies' built-in picture (window::add_sprite), in XPM
};

inline constexpr int answer_yes = 6;
inline constexpr int answer_no = 7;

// The classic virtual-key codes that window::on_key_down delivers. Keys
// without a classic code get one of their own: printable characters from
// printable_base, the toolkit's special keys from special_base.
namespace keys {
inline constexpr std::int16_t backspace = 8;
inline constexpr std::int16_t tab = 9;
inline constexpr std::int16_t enter = 13;
inline constexpr std::int16_t shift = 16;
inline constexpr std::int16_t control = 17;
inline constexpr std::int16_t alt = 18;
inline constexpr std::int16_t escape = 27;
inline constexpr std::int16_t space = 32;
inline constexpr std::int16_t left = 37;
inline constexpr std::int16_t up = 38;
inline constexpr std::int16_t right = 39;
inline constexpr std::int16_t down = 40;
inline constexpr std::int16_t digit_0 = 48;   // to 57 for 9
inline constexpr std::int16_t letter_a = 65;  // to 90 for Z
inline constexpr std::int16_t f1 = 112;       // to 123 for F12
inline constexpr std::int16_t printable_base = 0x1000;
inline constexpr std::int16_t special_base = 0x4000;
inline constexpr std::int16_t last_code = 0x7fff;
}  // namespace keys

// The game window: a fixed-size window with a menu bar, one that the
// desktop's window switcher lists. Controls are added while the window is
// built, before it first shows.
class window {
public:
    virtual ~window() = default;
    virtual surface& drawing() = 0;
    // A sprite starts with the enemies' built-in picture when builtin_picture is set, else with none.
    virtual sprite& add_sprite(bool builtin_picture) = 0;
    virtual label& add_label(const label_layout& design) = 0;
    // A black, disabled text box that takes no focus.
    virtual void add_block(float left, float top, float width, float height) = 0;
    // parent null: a menu of the menu bar. caption marks its access key with '&';
    // shortcut is empty or like "Ctrl+P".
    virtual menu_item& add_menu_item(menu_item* parent, const std::string& caption, const std::string& shortcut,
                                     std::function<void()> on_click) = 0;
    // Timers fire in the order they were added; interval 0 starts stopped.
    virtual timer& add_timer(int interval_ms, std::function<void()> on_timer) = 0;
    virtual form& add_form(const form_layout& design) = 0;
    // Every key press, auto-repeats included, as a virtual key code and the shift
    // state (1 Shift, 2 Ctrl, 4 Alt). The menus' keys are not delivered.
    virtual void on_key_down(std::function<void(std::int16_t key, std::int16_t shift)> handler) = 0;
    // Modal, no icon, buttons Yes and No; answer_yes or answer_no. While it is
    // open no game event is delivered. The title shows as it is and is heard
    // as spoken_title, without the brackets that are the game's look.
    virtual int ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) = 0;
    // Says the words through the desktop's screen reader, if one listens, at
    // once and without taking the focus or showing anything.
    virtual void announce(const std::string& words) = 0;
    // How many heartbeats a second of the player's time: 64, the game's own,
    // or fewer for a slower game. Each beat is still 1/64 s of the game's
    // time, so every timer fires after as many beats as ever.
    virtual void set_beats_per_second(int beats) = 0;
    // When the desktop gives the keyboard to another program's window, the
    // item is clicked as the player clicks it, if it is enabled and not
    // ticked; null: nothing is. The game's own windows (Help, About, the
    // box) taking the keyboard is no leaving.
    virtual void click_when_left(menu_item* item) = 0;
    // Lets the player choose the keys of the actions (device_action): a
    // window over the game, whose keys stay its own; the clock is held and no
    // game event is delivered while it is open. What was chosen holds for
    // the keys pressed afterwards, and the game never hears of it.
    virtual void choose_keys() = 0;
    // The look: high contrast or the game's own colours. None: as the
    // desktop asks (its high-contrast setting), the game's own where it asks
    // nothing. What the rules draw stays as it is; each colour is shown as
    // the look's, chosen here once. Whether high contrast is on now.
    virtual bool set_high_contrast(std::optional<bool> chosen) = 0;
};

class program {
public:
    virtual ~program() = default;
    // Stops at once: throws program_ended, and no further event is delivered.
    [[noreturn]] virtual void end() = 0;
    // The program's folder, no trailing separator.
    virtual std::string directory() const = 0;
};

class random_source {
public:
    virtual ~random_source() = default;
    virtual float next() = 0;  // uniform in [0, 1)
};

// A store of strings by name that outlasts the program: what the player chose.
class settings {
public:
    virtual ~settings() = default;
    // The value kept under the name, or fallback when none is.
    virtual std::string get(std::string_view name, std::string_view fallback) const = 0;
    // Keeps the value; false when it could not be saved (it still holds for
    // this run), so that the game can say so.
    virtual bool set(std::string_view name, std::string_view value) = 0;
};

class sound {
public:
    virtual ~sound() = default;
    // Plays the named cue as if from that place, in twips from the one who
    // hears it (the player): x < 0 on the left, y < 0 above. An unknown cue,
    // or no sound device, is silence; a cue never waits for the device.
    virtual void play(std::string_view cue, float x, float y) = 0;
    // The loudness of every cue from now on, 0 to 1. 0 also silences at once
    // what still plays, and before any cue is heard no device is opened.
    virtual void set_volume(float level) = 0;
};

// What a device beside the keyboard (a controller, a touch screen) asks of
// the game; yes and no answer the end-of-game box. where: the player asks
// where everything is (the Where am I? item's shortcut); it tells and changes
// nothing in the game.
enum class device_action { left, up, right, down, fire, pause, exit, where, yes, no };

struct key_press {
    std::int16_t key = 0;
    std::int16_t shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt, as window::on_key_down has it
    friend constexpr bool operator==(key_press, key_press) = default;
};

// The key that stands for each action: the arrows, Space, the Pause item's
// shortcut (Ctrl+P), Escape; Enter and Escape, the box's answers; the Where
// am I? item's shortcut (F2).
constexpr key_press key_for(device_action action) {
    switch (action) {
        case device_action::left: return {keys::left, 0};
        case device_action::up: return {keys::up, 0};
        case device_action::right: return {keys::right, 0};
        case device_action::down: return {keys::down, 0};
        case device_action::fire: return {keys::space, 0};
        case device_action::pause: return {static_cast<std::int16_t>(keys::letter_a + ('P' - 'A')), 2};
        case device_action::yes: return {keys::enter, 0};
        case device_action::where: return {static_cast<std::int16_t>(keys::f1 + 1), 0};
        case device_action::exit:
        case device_action::no: break;
    }
    return {keys::escape, 0};
}

// Where a device's actions enter the game: each as its key pressed on the
// keyboard, on the keyboard's own way in (a menu's shortcut to its item,
// every other key to window::on_key_down, both through the window's rules
// for keys), so that the game, and a recording of it, see only keys. An
// open box takes them as it takes the keyboard's. held: the press repeats a
// button held down, as a held key's auto-repeat (which the box ignores).
class input {
public:
    virtual ~input() = default;
    virtual void press(device_action action, bool held) = 0;
};

}  // namespace platform
