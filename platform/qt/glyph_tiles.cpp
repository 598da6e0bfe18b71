// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/glyph_tiles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPainter>

namespace platform::qt {

namespace {

// Pixels round a glyph's reach that the picture of it alone also holds: a
// glyph that covers any of them reaches past what its ink promised, and is
// left to the painter.
constexpr int margin_px = 2;

}  // namespace

int glyph_tiles::look_of(QPoint at64) {
    // Qt's font engine renders a glyph at four places a pixel across (its
    // sub-pixel positions, and the last 64th of a pixel a fifth); the raster
    // engine sets it at the whole pixel left of its place and at the nearest
    // whole pixel down.
    const int quarter = ((at64.x() & 63) + 1) >> 4;
    const int lower = (at64.y() & 63) >= 32 ? 1 : 0;
    return quarter << 1 | lower;
}

QPoint glyph_tiles::in_64ths(QPointF at) { return {static_cast<int>(at.x() * 64), static_cast<int>(at.y() * 64)}; }

std::uint64_t glyph_tiles::key_of(quint32 index, QPoint at64) {
    // The whole pixels only move a glyph; a tile is made for each look.
    return (std::uint64_t{index} << 4) | static_cast<std::uint64_t>(look_of(at64));
}

void glyph_tiles::use_colours(QRgb pen, QRgb back) {
    if (pen == pen_ && back == back_) return;
    tiles_.clear();
    pen_ = pen;
    back_ = back;
}

void glyph_tiles::warm(const QRawFont& font, QStringView characters, qreal scale) {
    if (!font.isValid()) return;
    QString fresh;
    for (const QChar ch : characters) {
        if (!warmed_.contains(ch) && !fresh.contains(ch)) fresh.append(ch);
    }
    if (fresh.isEmpty()) return;
    warmed_.append(fresh);
    QList<quint32> indexes(fresh.size());
    int count = static_cast<int>(fresh.size());
    if (!font.glyphIndexesForChars(fresh.data(), count, indexes.data(), &count)) return;
    // Qt's quarter: the 64ths of a pixel, plus one, floored to a quarter.
    constexpr int quarters = 4;
    QList<quint32> glyphs;
    QList<QPointF> places;
    for (int q = 0; q < quarters; ++q) {
        for (int k = 0; k < count; ++k) {
            glyphs.append(indexes[k]);
            places.append(QPointF(q / qreal{quarters}, font.ascent()));
        }
    }
    // The font engine renders every glyph drawn, even where none of its
    // pixels lands in the picture: a pixel's picture blends next to nothing.
    QImage picture(QSize(1, 1) * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(places);
    painter.drawGlyphRun(QPointF(), run);
}

template <typename F>
bool glyph_tiles::each_run(const tile& t, QPoint origin, const QRect& part, F each) {
    const QRect box = t.box.translated(origin);
    if (part == box) {  // the whole glyph, nearly always: no run to cut
        for (const span& s : t.spans) {
            if (!each(box.top() + s.row, box.left() + s.left, box.left() + s.right, t.pixels.data() + s.first_pixel)) {
                return false;
            }
        }
        return true;
    }
    for (const span& s : t.spans) {
        const int y = box.top() + s.row;
        if (y < part.top() || y > part.bottom()) continue;
        const int from = std::max(box.left() + s.left, part.left());
        const int to = std::min(box.left() + s.right, part.right() + 1);
        if (from >= to) continue;
        if (!each(y, from, to, t.pixels.data() + s.first_pixel + (from - box.left() - s.left))) return false;
    }
    return true;
}

bool glyph_tiles::copy(const raster_frame& frame, const QRegion& clip, quint32 index, QPoint at64) const {
    const auto found = tiles_.find(key_of(index, at64));
    if (found == tiles_.end() || found->second.state != tile::exact) return false;
    const tile& t = found->second;
    const QPoint origin(at64.x() >> 6, at64.y() >> 6);
    // The clip's rectangles that meet the glyph (nearly always one), by
    // hand: QRect's own intersection is a call, and the clip may hold many.
    const QRect whole = t.box.translated(origin);
    const int box_left = std::max(whole.left(), frame.area.left());
    const int box_right = std::min(whole.right(), frame.area.right());
    const int box_top = std::max(whole.top(), frame.area.top());
    const int box_bottom = std::min(whole.bottom(), frame.area.bottom());
    if (box_left > box_right || box_top > box_bottom) return true;  // nothing of it is in the picture
    constexpr std::size_t most_parts = 8;
    QRect parts[most_parts];
    std::size_t count = 0;
    for (const QRect& r : clip) {
        const int left = std::max(r.left(), box_left);
        const int right = std::min(r.right(), box_right);
        const int top = std::max(r.top(), box_top);
        const int bottom = std::min(r.bottom(), box_bottom);
        if (left > right || top > bottom) continue;
        if (count == most_parts) return false;  // a clip in many pieces: the painter's
        parts[count++] = QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // Each run looked at and copied in one pass. A pixel that is not the
    // background ends the copy, and what was copied before it is put back to
    // the background it showed: a glyph is copied whole or not at all.
    std::size_t failed = count;  // the part where a pixel was not the background
    int failed_y = 0;
    int failed_from = 0;
    for (std::size_t i = 0; i < count && failed == count; ++i) {
        each_run(t, origin, parts[i], [&](int y, int from, int to, const QRgb* pixels) {
            QRgb* const row = frame.row(y);
            for (int x = from; x < to; ++x) {
                if (row[x] != back_) {
                    std::fill(row + from, row + x, back_);
                    failed = i;
                    failed_y = y;
                    failed_from = from;
                    return false;
                }
                row[x] = pixels[x - from];
            }
            return true;
        });
    }
    if (failed == count) return true;
    for (std::size_t i = 0; i <= failed; ++i) {
        each_run(t, origin, parts[i], [&](int y, int from, int to, const QRgb*) {
            if (i == failed && y == failed_y && from == failed_from) return false;
            std::fill(frame.row(y) + from, frame.row(y) + to, back_);
            return true;
        });
    }
    return false;
}

glyph_tiles::tile glyph_tiles::made(const QRawFont& font, quint32 index, QPoint at64, const QRect& reach) {
    // Onto transparent pixels, with a margin round the reach.
    const QRect area = reach.adjusted(-margin_px, -margin_px, margin_px, margin_px);
    const int w = area.width();
    const int h = area.height();
    // One picture and painter for every tile, grown to the largest glyph met:
    // a painter's set-up costs more than the glyph it draws.
    if (scratch_.width() < w || scratch_.height() < h) {
        scratch_painter_.reset();
        scratch_ =
            QImage(std::max(w, scratch_.width()), std::max(h, scratch_.height()), QImage::Format_ARGB32_Premultiplied);
        scratch_painter_ = std::make_unique<QPainter>(&scratch_);
    }
    uchar* const bits = scratch_.bits();
    const qsizetype stride = scratch_.bytesPerLine();
    for (int y = 0; y < h; ++y) std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride), w, QRgb{0});
    {
        // In the text's own opaque colour: onto transparent pixels any
        // coverage at all leaves some alpha.
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({index});
        run.setPositions({QPointF(0, 0)});
        scratch_painter_->setPen(QColor::fromRgba(pen_));
        // Exact: 64ths of a pixel less whole pixels.
        scratch_painter_->drawGlyphRun(QPointF(at64.x() / 64.0 - area.left(), at64.y() / 64.0 - area.top()), run);
    }
    tile t;
    const QRect inner = reach.translated(-area.topLeft());
    // Rows by the first one's address and the stride: asking for each row costs more than reading it.
    const auto row_of = [&](int y) { return reinterpret_cast<const QRgb*>(bits + y * stride); };
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const QRgb* cover = row_of(y);
        for (int x = 0; x < w; ++x) {
            if (qAlpha(cover[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const QRect covered(QPoint(left, top), QPoint(right, bottom));
    if (covered.isEmpty()) return t;  // a space: nothing to copy
    if (!inner.contains(covered)) {
        t.state = tile::not_exact;
        return t;
    }
    std::size_t pixels = 0;
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        const QRgb* cover = row_of(y);
        for (int x = covered.left(); x <= covered.right();) {
            if (qAlpha(cover[x]) == 0) {
                ++x;
                continue;
            }
            span s{y - covered.top(), x - covered.left(), 0, pixels};
            for (; x <= covered.right() && qAlpha(cover[x]) != 0; ++x) ++pixels;
            s.right = x - covered.left();
            t.spans.push_back(s);
        }
    }
    t.pixels.resize(pixels);
    t.box = covered.translated(area.topLeft() - QPoint(at64.x() >> 6, at64.y() >> 6));
    return t;
}

bool glyph_tiles::begin_learning(const raster_frame& frame, const QRegion& clip, const QRawFont& font, quint32 index,
                                 QPoint at64, const QRect& reach) {
    if (qAlpha(pen_) != 255) return false;  // a see-through pen's coverage may leave no alpha to find
    const std::uint64_t key = key_of(index, at64);
    auto found = tiles_.find(key);
    if (found == tiles_.end()) found = tiles_.emplace(key, made(font, index, at64, reach)).first;
    const tile& t = found->second;
    if (t.state != tile::unchecked) return false;
    if (!frame.area.contains(reach)) return false;
    if (std::none_of(clip.begin(), clip.end(), [&](const QRect& r) { return r.contains(reach); })) return false;
    const QPoint origin(at64.x() >> 6, at64.y() >> 6);
    // Only what lies in the reach is compared after the draw.
    if (!t.box.isEmpty() && !reach.contains(t.box.translated(origin))) return false;
    const bool plain = each_run(t, origin, reach, [&](int y, int from, int to, const QRgb*) {
        const QRgb* row = frame.row(y);
        return std::all_of(row + from, row + to, [&](QRgb p) { return p == back_; });
    });
    if (!plain) return false;
    before_.clear();
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        const QRgb* row = frame.row(y);
        before_.insert(before_.end(), row + reach.left(), row + reach.right() + 1);
    }
    learning_key_ = key;
    learning_origin_ = origin;
    learning_reach_ = reach;
    return true;
}

void glyph_tiles::finish_learning(const raster_frame& frame) {
    tile& t = tiles_[learning_key_];
    // What the painter drew where the glyph covers is the tile; the rest of
    // the reach must be as it was.
    const QRect& reach = learning_reach_;
    const int w = reach.width();
    each_run(t, learning_origin_, reach, [&](int y, int from, int to, const QRgb* pixels) {
        const QRgb* drawn = frame.row(y) + from;
        std::copy(drawn, drawn + (to - from), t.pixels.begin() + (pixels - t.pixels.data()));
        std::copy(drawn, drawn + (to - from), before_.begin() + (y - reach.top()) * w + (from - reach.left()));
        return true;
    });
    bool same = true;
    for (int y = reach.top(); y <= reach.bottom() && same; ++y) {
        const QRgb* row = frame.row(y) + reach.left();
        same = std::equal(row, row + w, before_.begin() + (y - reach.top()) * w);
    }
    t.state = same ? tile::exact : tile::not_exact;
}

}  // namespace platform::qt
