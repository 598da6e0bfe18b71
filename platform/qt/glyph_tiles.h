// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The glyphs of a fixed-pitch label, each blended once onto the plain
// background at each sub-pixel place it stands at, and copied from then on
// into the frames that show it: Qt blends a glyph with gamma correction, far
// dearer than a copy (docs/performance.md), and an enemy's position changes
// a digit or two at every step.
//
// Qt's raster engine renders a glyph at a quarter of a pixel across and a
// whole pixel down (look_of): one tile serves every place of the same look,
// the whole pixels only moving it.
//
// A glyph met at a new look is drawn alone onto transparent pixels (where
// any coverage at all leaves some of the opaque pen's alpha: those are the
// pixels it touches). The tile is learnt from the next time the painter
// blends that glyph with the background under every pixel it covers: what
// the painter draws there is the tile, and it must leave every other pixel
// of the glyph's reach as it was, or the glyph is left to the painter for
// good. A copy then writes only the pixels the glyph covers, and only
// where every one of them still shows the background; anywhere else (a
// sprite under it, say) the painter blends the glyph as before.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QString>
#include <QStringView>

#include "platform/qt/raster_frame.h"

namespace platform::qt {

class glyph_tiles {
public:
    // The text's colour and the background: a change forgets every tile.
    void use_colours(QRgb pen, QRgb back);

    // Before play: the glyphs of `characters` in `font` drawn at each of the
    // quarter pixels Qt places a glyph at, on a screen of `scale`, each
    // character once for the tiles' life. Qt's font engine keeps each glyph
    // it has rendered at each quarter, and renders it (FreeType) the first
    // time it is drawn there: without this, a digit's first step to a new
    // place would pay it in play.
    void warm(const QRawFont& font, QStringView characters, qreal scale);

    // Glyph `index` with its origin at `at64` (the widget's pixels, in 64ths
    // of a pixel): copied into the frame where it meets `clip` (the
    // widget's pixels), when its tile is known and every pixel it covers
    // there shows the background. False: nothing was written.
    bool copy(const raster_frame& frame, const QRegion& clip, quint32 index, QPoint at64) const;

    // Before the painter draws a glyph that copy() could not: true if the
    // draw can show whether the glyph's tile is exact (not yet known, the
    // whole of `reach` in one rectangle of the clip, the background under
    // every pixel the glyph covers). Then finish_learning() must follow the
    // draw.
    bool begin_learning(const raster_frame& frame, const QRegion& clip, const QRawFont& font, quint32 index,
                        QPoint at64, const QRect& reach);
    void finish_learning(const raster_frame& frame);

    // What of a glyph's place, in 64ths of a pixel, changes the pixels Qt
    // draws of it rather than only moving them: its quarter of a pixel
    // across (0 to 4: the 64ths plus one, floored to a quarter, so that the
    // last 64th of a pixel is a quarter of its own) and whether its 64ths
    // down reach half a pixel: Qt places a glyph at the nearest whole pixel
    // vertically, at the whole pixel left of it horizontally.
    static int look_of(QPoint at64);
    // A glyph's place (the widget's pixels) as Qt's painter takes it: in
    // 64ths of a pixel, what lies beyond them cut off, not rounded.
    static QPoint in_64ths(QPointF at);

private:
    // A row's run of covered pixels, from the tile's own top left.
    struct span {
        int row = 0;
        int left = 0;
        int right = 0;                // one past the last
        std::size_t first_pixel = 0;  // into the tile's pixels
    };
    struct tile {
        enum { unchecked, exact, not_exact } state = unchecked;
        QRect box;  // the covered pixels' bounds, from the glyph's whole-pixel origin
        std::vector<span> spans;
        std::vector<QRgb> pixels;
    };
    static std::uint64_t key_of(quint32 index, QPoint at64);
    // The glyph drawn alone, at the same 64ths of a pixel.
    // The pixels it covers (its spans); its pixels are learnt from the painter.
    tile made(const QRawFont& font, quint32 index, QPoint at64, const QRect& reach);
    // Calls each(y, left, right, pixels) for each of the tile's runs of
    // covered pixels within `part` (the widget's), until it returns false.
    template <typename F>
    static bool each_run(const tile& t, QPoint origin, const QRect& part, F each);

    std::unordered_map<std::uint64_t, tile> tiles_;
    QRgb pen_ = 0;
    QRgb back_ = 0;
    // The draw being learned from: which glyph, where, and what its reach showed before.
    std::uint64_t learning_key_ = 0;
    QPoint learning_origin_;  // the glyph's whole-pixel origin, the widget's pixels
    QRect learning_reach_;
    std::vector<QRgb> before_;
    QImage scratch_;  // where a tile's coverage is found, before the painter that paints it
    QString warmed_;  // the characters warm() has drawn
    std::unique_ptr<QPainter> scratch_painter_;
};

}  // namespace platform::qt
