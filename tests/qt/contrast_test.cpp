// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look as the eye meets it: contrast ratios (WCAG's
// relative luminance) measured on the window's own pixels, grabbed as Qt
// paints it, not on the colours the code means to use. Text at 7:1 or more,
// the frame, the blocks, the player and the enemies at 3:1 against the
// ground they stand on. ZORBLAT_CONTRAST_SHOT names a PNG file the grab is
// written to, for a look at it.

#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "platform/qt/drawing_surface.h"
#include "platform/qt/label_widget.h"
#include "tests/qt/qt_support.h"

namespace {

using qt_support::qt_game;

double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double ratio(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours of an area, by how many of its pixels have each.
std::map<QRgb, int> colours(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counted;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counted[image.pixel(x, y) | 0xff000000U];
    return counted;
}

QRgb most(const std::map<QRgb, int>& counted, QRgb other_than) {
    QRgb best = other_than;
    int most_pixels = 0;
    for (const auto& [colour, pixels] : counted) {
        if (colour != other_than && pixels > most_pixels) {
            best = colour;
            most_pixels = pixels;
        }
    }
    return best;
}

// A sprite's body: the colour most of its picture is, the ground left out.
double sprite_ratio(const QImage& image, const platform::sprite& sprite, QRgb ground) {
    const QRect area(static_cast<int>(sprite.left()) / 15, static_cast<int>(sprite.top()) / 15, 32, 32);
    return ratio(most(colours(image, area), ground), ground);
}

// A label's text: its ink's strongest colour (the glyphs' cores, not their
// blended edges) against the label's ground, the colour most of it is.
double text_ratio(const QImage& image, const platform::label* label) {
    const auto* widget = dynamic_cast<const platform::qt::label_widget*>(label);
    if (!widget) return 0;
    const auto counted = colours(image, widget->drawn_area());
    const QRgb ground = most(counted, 0);
    double best = 1;
    for (const auto& [colour, pixels] : counted)
        if (pixels >= 3) best = std::max(best, ratio(colour, ground));
    return best;
}

TEST(high_contrast, every_text_shape_and_sprite_stands_out_from_its_ground) {
    qt_game g;
    g.window.start();
    g.window.find_action("3")->trigger();  // a game: the player's own picture
    g.game.timer4();                       // and the enemies' own, in place of the built-in one
    ASSERT_TRUE(g.window.set_high_contrast(true));
    const QImage image = g.client().convertToFormat(QImage::Format_RGB32);
    if (const QByteArray shot = qgetenv("ZORBLAT_CONTRAST_SHOT"); !shot.isEmpty())
        image.save(QString::fromLocal8Bit(shot));

    const QRgb ground = image.pixel(150, 150 - 40);  // between the blocks, inside the frame
    EXPECT_EQ(ground, qRgb(255, 255, 255));
    EXPECT_GE(ratio(image.pixel(33, 150), ground), 3.0) << "the frame";
    EXPECT_GE(ratio(image.pixel(290, 80), ground), 3.0) << "a capture cell's frame";
    EXPECT_GE(ratio(image.pixel(68 + 10, 68 + 10), ground), 3.0) << "a block";
    EXPECT_GE(sprite_ratio(image, *g.game.Image1, ground), 3.0) << "the player";
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(sprite_ratio(image, *g.game.enemy[static_cast<std::size_t>(i)], ground), 3.0) << "enemy " << i;
    for (const platform::label* label : {g.game.Label1, g.game.Label2[0], g.game.Label2[1], g.game.Label2[2],
                                         g.game.Label3, g.game.Label4, g.game.Label5})
        EXPECT_GE(text_ratio(image, label), 7.0)
            << dynamic_cast<const platform::qt::label_widget*>(label)->text().toStdString();
}

TEST(high_contrast, changes_only_the_player_body_colour_of_a_picture_and_goes_back_unchanged) {
    qt_game g;
    g.window.start();
    g.window.find_action("3")->trigger();
    const QImage before = g.client().convertToFormat(QImage::Format_RGB32);
    const QRect player(static_cast<int>(g.game.Image1->left()) / 15, static_cast<int>(g.game.Image1->top()) / 15, 32,
                       32);
    const auto game_look = colours(before, player);
    EXPECT_TRUE(game_look.count(qRgb(0x40, 0xC0, 0x40))) << "the player's body green";
    ASSERT_TRUE(g.window.set_high_contrast(true));
    const auto seen = colours(g.client().convertToFormat(QImage::Format_RGB32), player);
    EXPECT_FALSE(seen.count(qRgb(0x40, 0xC0, 0x40)));
    EXPECT_EQ(seen.at(qRgb(0x20, 0x80, 0x20)), game_look.at(qRgb(0x40, 0xC0, 0x40))) << "pixel for pixel, no blend";
    EXPECT_TRUE(seen.count(qRgb(0x80, 0xF0, 0x80))) << "the highlight kept";
    ASSERT_FALSE(g.window.set_high_contrast(false));
    EXPECT_EQ(g.client().convertToFormat(QImage::Format_RGB32), before);
}

}  // namespace
