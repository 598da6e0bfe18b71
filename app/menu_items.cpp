// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_items.h"

#include "app/game.h"
#include "platform/common/translation.h"

namespace app {

namespace {

// The captions are English, as the game and its recordings know them; the
// front end shows them in the player's language (platform/common/translation.h).
constinit const menu_entry rows[]{
    //: The menu bar's first menu. Every caption here marks its access key with
    //: '&': no two items of one menu (or of the menu bar) may share one.
    {"", ZORBLAT_TEXT("menu", "&Game"), "", nullptr, &game::game_, nullptr, 0},
    //: Opens the choice of hit points a new game starts with.
    {"", ZORBLAT_TEXT("menu", "&New"), "", &game::game_, &game::new_, nullptr, 0},
    //: Under New: the items 1, 2 and 3 below it start a game with that many hit points. No access key.
    {"", ZORBLAT_TEXT("menu", "Hitpoint"), "", &game::new_, &game::hitpoint, nullptr, 0},
    {"one", "1", "", &game::hitpoint, nullptr, nullptr, 1},
    {"two", "2", "", &game::hitpoint, nullptr, nullptr, 2},
    {"three", "3", "", &game::hitpoint, nullptr, nullptr, 3},
    //: Pauses the game and goes on again, ticked while paused (Ctrl+P).
    {"pause", ZORBLAT_TEXT("menu", "&Pause"), "Ctrl+P", &game::game_, &game::pause, &game::click_pause, 0},
    //: Ends the program (Ctrl+X).
    {"exit", ZORBLAT_TEXT("menu", "&Exit"), "Ctrl+X", &game::game_, &game::exit_, &game::click_exit, 0},
    // What the game adds beside the rules' own menus: no item of it is a
    // script's or a recording's, since none changes the game.
    //: The menu bar's middle menu: how the game is played, never the game itself.
    {"", ZORBLAT_TEXT("menu", "&Settings"), "", nullptr, &game::settings_menu, nullptr, 0},
    //: Under Settings: opens the window that chooses the keys of each action.
    {"", ZORBLAT_TEXT("menu", "&Keys…"), "", &game::settings_menu, &game::keys, &game::click_keys, 0},
    //: Under Settings: the pace of the game (beats a second), a menu of three.
    {"", ZORBLAT_TEXT("menu", "Spee&d"), "", &game::settings_menu, &game::speed_menu, nullptr, 0},
    //: Under Speed: the game's own pace.
    {"normal", ZORBLAT_TEXT("menu", "&Normal"), "", &game::speed_menu, &game::speed_normal, &game::click_speed_normal,
     0},
    //: Under Speed: three quarters of the game's pace.
    {"slower", ZORBLAT_TEXT("menu", "Slo&wer"), "", &game::speed_menu, &game::speed_slower, &game::click_speed_slower,
     0},
    //: Under Speed: half the game's pace.
    {"slowest", ZORBLAT_TEXT("menu", "Slowes&t"), "", &game::speed_menu, &game::speed_slowest,
     &game::click_speed_slowest, 0},
    //: Under Settings, ticked or not: the game pauses when another program's window takes the keyboard.
    {"pausewhenleft", ZORBLAT_TEXT("menu", "Pause when &left"), "", &game::settings_menu, &game::pause_when_left,
     &game::click_pause_when_left, 0},
    //: Under Settings, ticked or not: the game's sounds on or off.
    {"sound", ZORBLAT_TEXT("menu", "&Sound"), "", &game::settings_menu, &game::sound_on, &game::click_sound, 0},
    //: Under Settings: how loud the sounds are, a menu of three.
    {"", ZORBLAT_TEXT("menu", "&Volume"), "", &game::settings_menu, &game::volume_menu, nullptr, 0},
    //: Under Volume: the loudest.
    {"loud", ZORBLAT_TEXT("menu", "&Loud"), "", &game::volume_menu, &game::volume_loud, &game::click_volume_loud, 0},
    //: Under Volume: as at first.
    {"medium", ZORBLAT_TEXT("menu", "&Medium"), "", &game::volume_menu, &game::volume_medium,
     &game::click_volume_medium, 0},
    //: Under Volume: the quietest.
    {"soft", ZORBLAT_TEXT("menu", "S&oft"), "", &game::volume_menu, &game::volume_soft, &game::click_volume_soft, 0},
    //: Under Settings, ticked or not: black on white, for eyes that need more contrast.
    {"highcontrast", ZORBLAT_TEXT("menu", "&High contrast"), "", &game::settings_menu, &game::high_contrast,
     &game::click_high_contrast, 0},
    // Says where everything is and changes nothing: a shortcut, so that it
    // never reaches the game as a key.
    //: Under Settings (F2): says in one line where the player and each enemy are.
    {"where", ZORBLAT_TEXT("menu", "Where &am I?"), "F2", &game::settings_menu, &game::where_am_i, &game::click_where,
     0},
    //: The menu bar's last menu.
    {"", ZORBLAT_TEXT("menu", "&Help"), "", nullptr, &game::menu_help, nullptr, 0},
    //: Under Help: opens the window of the game's keys. No access key, as in the English.
    {"thisgame", ZORBLAT_TEXT("menu", "This game."), "", &game::menu_help, &game::thisgame, &game::click_thisgame, 0},
    //: Under Help: opens the window of the game's title. No access key.
    {"about", ZORBLAT_TEXT("menu", "About."), "", &game::menu_help, &game::about, &game::click_about, 0},
};

}  // namespace

constinit const std::span<const menu_entry> menu_entries{rows};

std::size_t hit_point_index(const menu_entry& hit_point_item) {
    std::size_t index = 0;
    for (const menu_entry& e : menu_entries) {
        if (&e == &hit_point_item) break;
        if (e.is_hit_point_item()) ++index;
    }
    return index;
}

const menu_entry* menu_entry_named(std::string_view script_name) {
    // Four rows have an empty name; without this test an empty word would match the first,
    // "&Game".
    if (script_name.empty()) return nullptr;
    for (const menu_entry& e : menu_entries) {
        if (e.script_name == script_name) return &e;
    }
    return nullptr;
}

bool is_setting(const menu_entry& row) {
    for (const menu_entry* e = &row; e;) {
        if (e->item == &game::settings_menu) return true;
        const menu_entry* holder = nullptr;
        for (const menu_entry& each : menu_entries) {
            if (e->parent && each.item == e->parent) holder = &each;
        }
        e = holder;
    }
    return false;
}

std::string_view menu_script_name(platform::menu_item* game::*item) {
    for (const menu_entry& e : menu_entries) {
        if (item && e.item == item) return e.script_name;
    }
    return {};
}

std::vector<std::string_view> hit_point_item_names() {
    std::vector<std::string_view> names;
    for (const menu_entry& e : menu_entries) {
        if (e.is_hit_point_item()) names.push_back(e.script_name);
    }
    return names;
}

std::string menu_script_names() {
    std::string names;
    for (const menu_entry& e : menu_entries) {
        if (e.script_name.empty() || is_setting(e)) continue;
        if (!names.empty()) names += ", ";
        names += e.script_name;
    }
    return names;
}

}  // namespace app
