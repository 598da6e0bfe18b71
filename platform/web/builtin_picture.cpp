// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/builtin_picture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/web/page_library.h"

namespace platform::web {

namespace {

// Turns XPM text into RGBA bytes and gives them to the page. decode() builds a table of xpm_colour
// from the entries after the header, then looks up each character of the rows in it.
// builtin_enemy_picture() does this in a static's initialiser, so the first call's result, -1 for
// null included, is returned by later calls whatever they pass.
struct xpm_colour {
    char key;
    std::uint8_t rgba[4];
};

// The XPM of one character a pixel that the game's source uses: "w h colours 1",
// then "k c #RRGGBB" or "k c None" a colour, then the rows.
std::vector<std::uint8_t> decode(const char* const* xpm, int& width, int& height) {
    int colours = 0;
    int chars = 0;
    std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &chars);
    std::vector<xpm_colour> table;
    for (int i = 1; i <= colours; ++i) {
        xpm_colour c{xpm[i][0], {0, 0, 0, 0}};
        // Without a '#', as in "None", the four bytes stay zero: transparent.
        const char* hash = std::strchr(xpm[i], '#');
        if (hash) {
            const unsigned long rgb = std::strtoul(hash + 1, nullptr, 16);
            c.rgba[0] = static_cast<std::uint8_t>(rgb >> 16);
            c.rgba[1] = static_cast<std::uint8_t>(rgb >> 8);
            c.rgba[2] = static_cast<std::uint8_t>(rgb);
            c.rgba[3] = 255;
        }
        table.push_back(c);
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4, 0);
    for (int y = 0; y < height; ++y) {
        const char* row = xpm[1 + colours + y];
        for (int x = 0; x < width; ++x) {
            for (const auto& c : table) {
                // The search runs on after a match, so a later entry with the same key wins; a
                // character not in the table leaves its pixel transparent.
                if (c.key == row[x]) std::memcpy(&rgba[(static_cast<std::size_t>(y * width + x)) * 4], c.rgba, 4);
            }
        }
    }
    return rgba;
}

}  // namespace

int builtin_enemy_picture(const char* const* xpm) {
    static const int picture = [xpm] {
        if (!xpm) return -1;
        int width = 0;
        int height = 0;
        const auto rgba = decode(xpm, width, height);
        return zorblat_make_picture(rgba.data(), width, height);
    }();
    return picture;
}

}  // namespace platform::web
