// SPDX-License-Identifier: GPL-3.0-or-later
// The labels' fonts and how a label draws its text.

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "app/fonts.h"
#include "app/layout.h"
#include "platform/qt/drawing_surface.h"
#include "platform/qt/fonts.h"
#include "platform/qt/label_widget.h"
#include "platform/common/label_place.h"
#include "platform/common/units.h"

namespace {

// The game's fonts at their pixel sizes as at 96 dpi, on the Debian faces
// that stand in for them: the help window's lines were sized for Liberation Sans.
TEST(fonts, the_games_fonts_fall_back_to_debian_families_at_96_dpi_pixel_sizes) {
    struct case_ {
        const platform::font_choice& choice;
        int pixels;
        const char* family;
    };
    const case_ cases[] = {
        {app::fonts::position, 13, "DejaVu Sans Mono"}, {app::fonts::hit_points, 11, "DejaVu Sans Mono"},
        {app::fonts::capture, 8, "DejaVu Sans Mono"},   {app::fonts::help, 12, "Liberation Sans"},
        {app::fonts::about_the, 21, "Liberation Sans"}, {app::fonts::about_zorblat, 27, "Liberation Sans"},
        {app::fonts::about_game, 24, "Liberation Sans"}};
    for (const case_& c : cases) {
        const QFont font = platform::qt::font_for(c.choice);
        SCOPED_TRACE(c.choice.families.front());
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(QFontInfo(font).family(), c.family);
        EXPECT_EQ(QFontInfo(font).fixedPitch(), c.choice.fixed_pitch);
        EXPECT_EQ(font.bold(), c.choice.bold);
        EXPECT_EQ(font.italic(), c.choice.italic);
        EXPECT_NE(font.styleHint(), QFont::Fantasy);
    }
}

}  // namespace

namespace {

// A label draws a fixed-pitch text character by character, by itself or,
// on the arena, in the drawing surface's paint pass; every pixel must be
// where a QLabel of the same font, size and alignment puts it, on a plain
// screen and on one scaled by 2. A label made beside one of the same font
// at another size draws from that one's face, resized: it too must match.
// On the arena's own teal too, where a glyph copied from a picture blended
// once would show a rounding that white hides, and with a bullet's trail of
// points through the text, made after the text was drawn once on plain
// ground: a glyph must then be blended over the points, not copied.
struct label_case {
    const platform::font_choice* font;  // one of the game's, at 9.75 pt bold
    platform::text_align align;
    const char* text;
};

// How many pixels of a picture at this scale differ from the expected one
// inside the rectangle, in logical pixels; outside it, in out, how many differ there.
int pixels_moved(const QImage& shown, const QImage& expected, const QRect& inside, int scale, int* out = nullptr) {
    int moved = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
            if (inside.contains(x / scale, y / scale)) {
                ++moved;
            } else if (out) {
                ++*out;
            }
        }
    }
    return moved;
}

class label_text_drawing : public testing::TestWithParam<std::tuple<label_case, bool, int, bool, bool>> {};

TEST_P(label_text_drawing, matches_a_qlabel_pixel_for_pixel) {
    const auto [c, on_surface, scale, after_a_sibling, on_teal] = GetParam();
    const platform::rgb back = on_teal ? platform::rgb{0, 100, 100} : platform::rgb{255, 255, 255};
    platform::label_layout design;
    design.left = 600;
    design.top = 600;
    design.width = 2400;
    design.align = c.align;
    design.font = *c.font;
    design.font.points = 9.75F;
    design.font.bold = true;
    design.font.italic = false;
    design.caption = std::string(1, '0');  // not = "0": GCC 12 warns wrongly of overlapping copies there
    // A row of points through the middle of the text, on the teal.
    auto trail = [on_teal = on_teal](platform::qt::drawing_surface& surface) {
        if (!on_teal) return;
        for (int x = 30; x < 200; x += 2) surface.set_point(static_cast<float>(x * 15), 47 * 15, {255, 255, 255});
    };
    platform::qt::drawing_surface parent(nullptr, 240, 80);
    parent.set_back_color(back);
    if (after_a_sibling) {
        platform::label_layout sibling = design;
        sibling.font.points = 6.0F;
        sibling.top = 0;
        sibling.caption = " ";  // no ink to tell the two pictures apart
        new platform::qt::label_widget(&parent, sibling);
    }
    auto* label = new platform::qt::label_widget(&parent, design);
    if (on_surface) parent.add_label(*label);
    auto drawn = [scale = scale](QWidget& w) {
        QImage image(w.size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        QPainter painter(&image);
        w.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    label->set_caption(c.text);
    label->set_caption(std::string(c.text) + " ");  // a second text reuses the characters met in the first
    // Then a text of the same length with every other digit changed, drawn,
    // and the text itself: the surface draws again only what changed.
    std::string other(c.text);
    bool change = true;
    for (char& ch : other) {
        if (ch >= '0' && ch <= '9' && (change = !change)) ch = static_cast<char>('0' + (ch - '0' + 3) % 10);
    }
    label->set_caption(other);
    drawn(parent);
    trail(parent);  // after the glyphs were drawn on plain ground once
    label->set_caption(c.text);
    if (after_a_sibling) {  // sized as a label of a face of its own
        QWidget alone_parent;
        platform::qt::label_widget alone(&alone_parent, design);
        alone.set_caption(c.text);
        EXPECT_EQ(label->geometry(), alone.geometry());
    }

    platform::qt::drawing_surface plain_parent(nullptr, 240, 80);
    plain_parent.set_back_color(back);
    trail(plain_parent);
    auto* plain = new QLabel(QString::fromUtf8(c.text), &plain_parent);
    plain->setFont(label->font());
    plain->setAlignment(label->alignment());
    // Where the text stands: a word label grows round it by any ink that
    // reaches out (word_labels, below), which a QLabel there cuts.
    const QRect text_place = label->geometry() - label->contentsMargins();
    plain->setGeometry(text_place);
    const QImage expected = drawn(plain_parent);
    QImage blank(expected.size(), expected.format());
    blank.fill(QColor(back.red, back.green, back.blue));
    ASSERT_NE(expected, blank) << "the text must show against the surface for the test to compare anything";
    const QImage shown = drawn(parent);
    if (text_place == label->geometry()) {
        EXPECT_EQ(shown, expected);
    } else {
        EXPECT_EQ(pixels_moved(shown, expected, text_place, scale), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    fixed_and_proportional, label_text_drawing,
    testing::Combine(testing::Values(label_case{&app::fonts::position, platform::text_align::left, "512, 3584"},
                                     label_case{&app::fonts::position, platform::text_align::right, "3584, 512"},
                                     label_case{&app::fonts::position, platform::text_align::centre, "-1, 1728"},
                                     label_case{&app::fonts::capture, platform::text_align::left, "HitPoint:  3"},
                                     label_case{&app::fonts::capture, platform::text_align::right, " 1/3"},
                                     label_case{&app::fonts::about_game, platform::text_align::right, "captured"},
                                     label_case{&app::fonts::about_the, platform::text_align::centre, "0/3"}),
                     testing::Bool(), testing::Values(1, 2), testing::Bool(), testing::Bool()),
    [](const testing::TestParamInfo<label_text_drawing::ParamType>& each) {
        return std::to_string(each.index / 16) + (std::get<1>(each.param) ? "_by_the_surface" : "_by_itself") +
               "_at_scale_" + std::to_string(std::get<2>(each.param)) +
               (std::get<3>(each.param) ? "_after_a_sibling" : "") +
               (std::get<4>(each.param) ? "_on_teal_over_points" : "");
    });

}  // namespace

namespace {

// On the arena a label paints nothing of its own and the surface repaints
// only where a text of the same length changed: what the window shows after
// each change, painted a piece at a time, must be what painting it whole
// shows. A sprite and a bullet under the text must show through as before.
TEST(label_on_the_surface, repaints_all_that_a_change_touched) {
    platform::label_layout design;
    design.left = 300;
    design.top = 300;
    design.width = 2400;
    design.align = platform::text_align::right;
    design.font = app::fonts::position;
    design.caption = "512, 3584";
    platform::qt::drawing_surface surface(nullptr, 240, 80);
    surface.set_back_color({0, 96, 96});
    auto* label = new platform::qt::label_widget(&surface, design);
    surface.add_label(*label);
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    settle();
    std::vector<std::string> texts{"513, 3584", "513, 3594", "903, 7777", "-1, 1728", "-1, 1728 ", "41, 1729"};
    // Then an enemy's walk, 16 twips a step down a road and across: every
    // digit turning into every other, beside digits that stay.
    for (int step = 0; step < 120; ++step) {
        texts.push_back(std::to_string(512 + 16 * step) + ", " + std::to_string(3584 - 16 * (step % 60)));
    }
    for (const std::string& text : texts) {
        for (int x = 40; x < 200; ++x) surface.set_point(static_cast<float>(x * 15), 300 + 15 * 4, {255, 255, 255});
        label->set_caption(text);
        settle();
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(surface.winId()).toImage();
        const QImage whole = surface.grab().toImage();
        ASSERT_EQ(shown.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32))
            << "after " << text;
    }
}

}  // namespace

namespace {

// A word label grows round its text by the ink that reaches past the sum of
// its characters' whole advances (the T of ZORBLAT, a line's last full stop),
// and its text stays where it was: in Help and About, in English, every
// pixel inside the rectangle the label had is what a QLabel there draws, and
// what differs lies outside it, the ink that rectangle used to cut.
TEST(word_labels, keep_their_places_and_show_the_ink_their_rectangle_cut) {
    int restored = 0;
    for (const platform::form_layout& form : {app::layout::help_form(), app::layout::about_form()}) {
        for (const platform::label_layout& design : form.labels) {
            QWidget ours;
            QWidget plain_parent;
            for (QWidget* w : {&ours, &plain_parent}) {
                w->resize(platform::to_pixels(form.width), platform::to_pixels(form.height));
                w->setAutoFillBackground(true);
            }
            auto* label = new platform::qt::label_widget(&ours, design);
            // The place the rules give: as wide as its characters' whole advances.
            const QFontMetrics metrics(label->font());
            int width = label->font().italic() ? metrics.averageCharWidth() / 2 : 0;
            for (const QChar ch : label->text()) width += metrics.horizontalAdvance(ch);
            const QRect was(platform::label_left(design, width), platform::label_top(design), width, metrics.height());
            auto* plain = new QLabel(QString::fromStdString(design.caption), &plain_parent);
            plain->setFont(label->font());
            plain->setAlignment(label->alignment());
            plain->setGeometry(was);
            const QImage shown = ours.grab().toImage();
            const QImage expected = plain_parent.grab().toImage();
            EXPECT_EQ(pixels_moved(shown, expected, was, 1, &restored), 0) << design.caption;
        }
    }
    EXPECT_GT(restored, 0) << "the ink past ZORBLAT's T shows";
}

}  // namespace
