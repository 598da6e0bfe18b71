// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/menu_keys/menu_keys.h"

#include <cctype>
#include <vector>

#include "app/menu_items.h"

namespace menu_keys {
namespace {

using app::menu_entry;

// The row of the menu that holds this one; null for a menu of the menu bar.
const menu_entry* holder(const menu_entry& row) {
    if (!row.parent) return nullptr;
    for (const menu_entry& e : app::menu_entries) {
        // Rows are joined by item: a row sits in the menu whose item equals its parent. The
        // clickable test leaves only rows that can open a menu as holders.
        if (!e.clickable() && e.item == row.parent) return &e;
    }
    return nullptr;
}

// The rows that menu holds, in the order it shows them.
std::vector<const menu_entry*> held_by(const menu_entry& menu) {
    std::vector<const menu_entry*> rows;
    for (const menu_entry& e : app::menu_entries) {
        // The null test keeps menu bar rows out of the result, since their null parent would equal
        // the item of a menu that has none.
        if (e.parent && e.parent == menu.item) rows.push_back(&e);
    }
    return rows;
}

// The row must be in rows, because the loop has no end test. It compares addresses, so it must be
// the table's own entry and not a copy; keys_for passes pointers from holder and held_by, which
// both point into the table.
std::size_t place_in(const std::vector<const menu_entry*>& rows, const menu_entry& row) {
    std::size_t place = 0;
    while (rows[place] != &row) ++place;
    return place;
}

void add(std::string& keys, std::string_view key, std::size_t times = 1) {
    for (std::size_t i = 0; i < times; ++i) {
        if (!keys.empty()) keys += ' ';
        keys += key;
    }
}

}  // namespace

std::optional<std::string> keys_for(std::string_view script_name) {
    const menu_entry* chosen = app::menu_entry_named(script_name);
    if (!chosen || !chosen->clickable()) return std::nullopt;
    std::vector<const menu_entry*> path;  // from the menu bar's menu down to the item
    // Each holder goes in at the front, so path[0] is the menu bar's menu and the last element is
    // the chosen item.
    for (const menu_entry* row = chosen; row; row = holder(*row)) path.insert(path.begin(), row);

    const std::string_view caption = path.front()->caption;
    const std::size_t mark = caption.find('&');
    // A caption without a mark, or with the mark as its last character, gives no letter to press
    // with Alt.
    if (mark == std::string_view::npos || mark + 1 >= caption.size()) return std::nullopt;
    std::string keys = "alt+";
    keys += static_cast<char>(std::tolower(static_cast<unsigned char>(caption[mark + 1])));
    for (std::size_t level = 1; level < path.size(); ++level) {
        const std::vector<const menu_entry*> rows = held_by(*path[level - 1]);
        const std::size_t down = place_in(rows, *path[level]);
        // Up from the first row wraps to the last, so the row at index 4 of 5 takes 4 Down or 1
        // Up. A tie goes to Down, and index 0 takes neither.
        const std::size_t up = rows.size() - down;
        if (level == 1 && up < down) {
            add(keys, "Up", up);
        } else {
            add(keys, "Down", down);
        }
        add(keys, path[level]->clickable() ? "Return" : "Right");
    }
    return keys;
}

}  // namespace menu_keys
