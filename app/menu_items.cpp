// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_items.h"

#include "app/game.h"

namespace app {

namespace {

constinit const menu_entry rows[]{
    {"", "&Game", "", nullptr, &game::game_, nullptr, 0},
    {"", "&New", "", &game::game_, &game::new_, nullptr, 0},
    {"", "Hitpoint", "", &game::new_, &game::hitpoint, nullptr, 0},
    {"one", "1", "", &game::hitpoint, nullptr, nullptr, 1},
    {"two", "2", "", &game::hitpoint, nullptr, nullptr, 2},
    {"three", "3", "", &game::hitpoint, nullptr, nullptr, 3},
    {"pause", "&Pause", "Ctrl+P", &game::game_, &game::pause, &game::click_pause, 0},
    {"exit", "&Exit", "Ctrl+X", &game::game_, &game::exit_, &game::click_exit, 0},
    // What the game adds beside the rules' own menus: no item of it is a
    // script's or a recording's, since none changes the game.
    {"", "&Settings", "", nullptr, &game::settings_menu, nullptr, 0},
    {"", "&Keys…", "", &game::settings_menu, &game::keys, &game::click_keys, 0},
    {"", "Spee&d", "", &game::settings_menu, &game::speed_menu, nullptr, 0},
    {"normal", "&Normal", "", &game::speed_menu, &game::speed_normal, &game::click_speed_normal, 0},
    {"slower", "Slo&wer", "", &game::speed_menu, &game::speed_slower, &game::click_speed_slower, 0},
    {"slowest", "Slowes&t", "", &game::speed_menu, &game::speed_slowest, &game::click_speed_slowest, 0},
    {"pausewhenleft", "Pause when &left", "", &game::settings_menu, &game::pause_when_left,
     &game::click_pause_when_left, 0},
    {"bests", "&Bests…", "", &game::settings_menu, &game::bests, &game::click_bests, 0},
    {"sound", "&Sound", "", &game::settings_menu, &game::sound_on, &game::click_sound, 0},
    {"", "&Volume", "", &game::settings_menu, &game::volume_menu, nullptr, 0},
    {"loud", "&Loud", "", &game::volume_menu, &game::volume_loud, &game::click_volume_loud, 0},
    {"medium", "&Medium", "", &game::volume_menu, &game::volume_medium, &game::click_volume_medium, 0},
    {"soft", "S&oft", "", &game::volume_menu, &game::volume_soft, &game::click_volume_soft, 0},
    {"", "&Help", "", nullptr, &game::menu_help, nullptr, 0},
    {"thisgame", "This game.", "", &game::menu_help, &game::thisgame, &game::click_thisgame, 0},
    {"about", "About.", "", &game::menu_help, &game::about, &game::click_about, 0},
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
