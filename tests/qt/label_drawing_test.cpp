// SPDX-License-Identifier: GPL-3.0-or-later
// The labels' fonts and how a label draws its text.

#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "platform/qt/drawing_surface.h"
#include "platform/qt/font_table.h"
#include "platform/qt/label_widget.h"

namespace {

TEST(fonts, fall_back_to_debian_families_at_96_dpi_pixel_sizes) {
    const QFont console = platform::qt::font_for({"Lucida Console", 9.75F, true, false});
    EXPECT_EQ(console.pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(console).fixedPitch());
    EXPECT_TRUE(console.bold());
    EXPECT_EQ(platform::qt::font_for({"Terminal", 6.0F, true, false}).pixelSize(), 8);
    EXPECT_TRUE(QFontInfo(platform::qt::font_for({"Terminal", 6.0F, true, false})).fixedPitch());
    const QFont title = platform::qt::font_for({"Tempus Sans ITC", 20.25F, true, false});
    EXPECT_EQ(title.pixelSize(), 27);
    EXPECT_FALSE(QFontInfo(title).fixedPitch());
    EXPECT_NE(title.styleHint(), QFont::Fantasy);
    EXPECT_EQ(platform::qt::font_for({"Small Fonts", 15.75F, false, true}).pixelSize(), 21);
    EXPECT_EQ(platform::qt::font_for({"MS Sans Serif", 18.0F, true, false}).pixelSize(), 24);
    EXPECT_EQ(platform::qt::font_for({"Tahoma", 9.0F, true, false}).pixelSize(), 12);
}

// Families this machine lacks are passed over, never resolved to a generic
// face: the help window's lines were sized for Liberation Sans.
TEST(fonts, fall_back_in_the_order_given) {
    EXPECT_EQ(QFontInfo(platform::qt::font_for({"Lucida Console", 9.75F, true, false})).family(), "DejaVu Sans Mono");
    EXPECT_EQ(QFontInfo(platform::qt::font_for({"Tahoma", 9.0F, true, false})).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(platform::qt::font_for({"Small Fonts", 15.75F, false, true})).family(), "Liberation Sans");
}

}  // namespace

namespace {

// A label draws a fixed-pitch text character by character, by itself or,
// on the arena, in the drawing surface's paint pass; every pixel must be
// where a QLabel of the same font, size and alignment puts it, on a plain
// screen and on one scaled by 2.
struct label_case {
    const char* family;
    platform::text_align align;
    const char* text;
};

class label_text_drawing : public testing::TestWithParam<std::tuple<label_case, bool, int>> {};

TEST_P(label_text_drawing, matches_a_qlabel_pixel_for_pixel) {
    const auto [c, on_surface, scale] = GetParam();
    platform::label_layout design;
    design.left = 600;
    design.top = 600;
    design.width = 2400;
    design.align = c.align;
    design.font = {c.family, 9.75F, true, false};
    design.caption = std::string(1, '0');  // not = "0": GCC 12 warns wrongly of overlapping copies there
    platform::qt::drawing_surface parent(nullptr, 240, 80);
    parent.set_back_color({255, 255, 255});
    auto* label = new platform::qt::label_widget(&parent, design);
    if (on_surface) parent.add_label(*label);
    label->set_caption(c.text);
    label->set_caption(std::string(c.text) + " ");  // a second text reuses the characters met in the first
    label->set_caption(c.text);

    platform::qt::drawing_surface plain_parent(nullptr, 240, 80);
    plain_parent.set_back_color({255, 255, 255});
    auto* plain = new QLabel(QString::fromUtf8(c.text), &plain_parent);
    plain->setFont(label->font());
    plain->setAlignment(label->alignment());
    plain->setGeometry(label->geometry());
    auto drawn = [scale = scale](QWidget& w) {
        QImage image(w.size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        QPainter painter(&image);
        w.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage expected = drawn(plain_parent);
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::white);
    ASSERT_NE(expected, blank) << "the text must show against the surface for the test to compare anything";
    EXPECT_EQ(drawn(parent), expected);
}

INSTANTIATE_TEST_SUITE_P(
    fixed_and_proportional, label_text_drawing,
    testing::Combine(testing::Values(label_case{"Lucida Console", platform::text_align::left, "512, 3584"},
                                     label_case{"Lucida Console", platform::text_align::right, "3584, 512"},
                                     label_case{"Lucida Console", platform::text_align::centre, "-1, 1728"},
                                     label_case{"Terminal", platform::text_align::left, "HitPoint:  3"},
                                     label_case{"Terminal", platform::text_align::right, " 1/3"},
                                     label_case{"MS Sans Serif", platform::text_align::right, "captured"},
                                     label_case{"Small Fonts", platform::text_align::centre, "0/3"}),
                     testing::Bool(), testing::Values(1, 2)),
    [](const testing::TestParamInfo<label_text_drawing::ParamType>& each) {
        return std::to_string(each.index / 4) + (std::get<1>(each.param) ? "_by_the_surface" : "_by_itself") +
               "_at_scale_" + std::to_string(std::get<2>(each.param));
    });

}  // namespace
