// SPDX-License-Identifier: GPL-3.0-or-later
// A glyph's tile is made once for each look of it (glyph_tiles::look_of) and
// copied to every place of that look: what it writes must be what Qt's own
// painter draws there, at every 64th of a pixel across and down.

#include <string>

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegion>

#include "app/fonts.h"
#include "platform/qt/fonts.h"
#include "platform/qt/glyph_tiles.h"
#include "platform/qt/raster_frame.h"

namespace {

using platform::qt::glyph_tiles;

struct tiles_case {
    const platform::font_choice* font;
    QRgb pen;
    QRgb back;
};

class glyph_tile_places : public testing::TestWithParam<tiles_case> {
protected:
    // A picture of the background, as the surface's frame is.
    QImage plain() const {
        QImage image(24, 24, QImage::Format_RGB32);
        image.fill(GetParam().back);
        return image;
    }
    // The glyph as the label has the painter draw it, at `at` (pixels).
    void paint(QImage& image, quint32 index, QPointF at, const QRegion& clip = {}) const {
        QGlyphRun run;
        run.setRawFont(font_);
        run.setGlyphIndexes({index});
        run.setPositions({QPointF(0, 0)});
        QPainter painter(&image);
        if (!clip.isEmpty()) painter.setClipRegion(clip);
        painter.setPen(QColor::fromRgba(GetParam().pen));
        painter.drawGlyphRun(at, run);
    }
    // The font's glyph for ch: a character it lacks (glyph 0) fails the test.
    quint32 glyph(QChar ch) const {
        quint32 index = 0;
        int count = 1;
        if (!font_.glyphIndexesForChars(&ch, 1, &index, &count) || index == 0) {
            ADD_FAILURE() << "no glyph for '" << ch.toLatin1() << "'";
        }
        return index;
    }
    // The pixels the glyph at `at` may touch, as the label reckons them.
    QRect reach(quint32 index, QPointF at) const {
        return font_.boundingRect(index).translated(at).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    // Draws the glyph at `at` into `image` the way the surface does: its
    // tile copied if known, else the painter's draw, learnt from where it may.
    // True if the painter drew it.
    bool draw(glyph_tiles& tiles, QImage& image, quint32 index, QPointF at) const {
        const auto frame = platform::qt::raster_frame_of(&image, QPoint());
        const QRegion clip(image.rect());
        const QPoint at64 = glyph_tiles::in_64ths(at);
        if (tiles.copy(*frame, clip, index, at64)) return false;
        const bool learning = tiles.begin_learning(*frame, clip, font_, index, at64, reach(index, at));
        paint(image, index, at);
        if (learning) tiles.finish_learning(*frame);
        return true;
    }

    QRawFont font_ = QRawFont::fromFont(platform::qt::font_for(*GetParam().font));
};

// Every place a pixel across and down holds, in 64ths: each look is drawn
// by the painter once, and every other place of it copied, pixel for pixel
// what the painter draws there.
TEST_P(glyph_tile_places, copy_what_the_painter_draws_at_every_64th) {
    ASSERT_TRUE(font_.isValid());
    const QString characters = QStringLiteral("0123456789,-/");
    for (const QChar ch : characters) {
        const quint32 index = glyph(ch);
        glyph_tiles tiles;
        tiles.use_colours(GetParam().pen, GetParam().back);
        int painted = 0;
        int differing = 0;
        for (int down = 0; down < 64; ++down) {
            for (int across = 0; across < 64; ++across) {
                const QPointF at(6 + across / 64.0, 4 + font_.ascent() + down / 64.0);
                QImage shown = plain();
                painted += draw(tiles, shown, index, at);
                QImage expected = plain();
                paint(expected, index, at);
                if (shown != expected && ++differing <= 3) {
                    ADD_FAILURE() << "'" << ch.toLatin1() << "' at " << across << "/64, " << down << "/64";
                }
            }
        }
        EXPECT_EQ(differing, 0) << "'" << ch.toLatin1() << "'";
        // Five quarters across (the last 64th its own), two halves down.
        EXPECT_EQ(painted, 10) << "'" << ch.toLatin1() << "'";
    }
}

// A place between two 64ths is drawn by Qt at the 64th before it, and the
// tile copied for it must be that one's, across a quarter's edge and a
// half's.
TEST_P(glyph_tile_places, take_a_place_between_64ths_as_the_painter_does) {
    const quint32 index = glyph(u'8');
    glyph_tiles tiles;
    tiles.use_colours(GetParam().pen, GetParam().back);
    const qreal top = 4 + font_.ascent();
    // Each look learnt first at whole 64ths, then every half 64th drawn.
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < 128; ++step) {
            const qreal part = (pass == 0 ? step / 2 : step / 2.0) / 64.0;
            for (const QPointF at : {QPointF(6 + part, top), QPointF(6, top + part)}) {
                QImage shown = plain();
                draw(tiles, shown, index, at);
                QImage expected = plain();
                paint(expected, index, at);
                EXPECT_EQ(shown, expected) << "at " << at.x() << ", " << at.y();
            }
        }
    }
}

// A tile is copied only where every pixel the glyph covers shows the
// background, whole or not at all: with any one pixel of its reach of
// another colour, the copy is what the painter draws, or the frame is left
// as it was, under a clip of one rectangle and one of two that cuts it.
TEST_P(glyph_tile_places, copy_whole_or_leave_the_frame_as_it_was) {
    const quint32 index = glyph(u'8');
    glyph_tiles tiles;
    tiles.use_colours(GetParam().pen, GetParam().back);
    const QPointF at(6 + 5 / 64.0, 4 + font_.ascent() + 40 / 64.0);
    QImage learnt = plain();
    ASSERT_TRUE(draw(tiles, learnt, index, at));
    const QRect reach = this->reach(index, at);
    QRegion cut(QRect(0, 0, reach.center().x(), 24));
    cut += QRect(reach.center().x(), 0, 24, reach.center().y());
    for (const QRegion& clip : {QRegion(plain().rect()), cut}) {
        int copied = 0;
        int refused = 0;
        for (int y = reach.top(); y <= reach.bottom(); ++y) {
            for (int x = reach.left(); x <= reach.right(); ++x) {
                QImage frame = plain();
                frame.setPixel(x, y, qRgb(200, 30, 30));
                QImage shown = frame.copy();
                const auto into = platform::qt::raster_frame_of(&shown, QPoint());
                ASSERT_TRUE(into);
                if (tiles.copy(*into, clip, index, glyph_tiles::in_64ths(at))) {
                    ++copied;
                    QImage expected = frame.copy();
                    paint(expected, index, at, clip);
                    EXPECT_EQ(shown, expected) << "copied over a pixel at " << x << ", " << y;
                } else {
                    ++refused;
                    EXPECT_EQ(shown, frame) << "refused over a pixel at " << x << ", " << y;
                }
            }
        }
        EXPECT_GT(copied, 0);
        EXPECT_GT(refused, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(arena_fonts, glyph_tile_places,
                         testing::Values(tiles_case{&app::fonts::position, qRgb(255, 255, 0), qRgb(0, 100, 100)},
                                         tiles_case{&app::fonts::hit_points, qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                         tiles_case{&app::fonts::capture, qRgb(255, 255, 255), qRgb(0, 100, 100)}),
                         [](const testing::TestParamInfo<tiles_case>& each) {
                             return std::string(each.index == 0   ? "position"
                                                : each.index == 1 ? "hit_points"
                                                                  : "captured");
                         });

}  // namespace
