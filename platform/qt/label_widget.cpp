// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/label_widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

#include "platform/common/label_place.h"
#include "platform/common/translation.h"
#include "platform/qt/announcer.h"
#include "platform/qt/fonts.h"
#include "platform/qt/label_accessible.h"
#include "platform/qt/lazy_painter.h"
#include "platform/qt/raster_frame.h"
#include "platform/qt/rects_meet.h"

namespace platform::qt {

label_widget::label_widget(QWidget* parent, const label_layout& design) : QLabel(parent), design_(design) {
    label_accessible::install();
    // What it shows, for a style sheet to choose by: QLabel[role="hit_points"].
    setProperty("role", platform::role_name(design.role));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(font_for(design.font));
    // The game's faces are Latin (fonts.cpp keeps them from merging in other
    // faces' glyphs, which costs a search): words in the player's language
    // that a face lacks (Japanese, Chinese) take their glyphs from the faces
    // that have them.
    if (const QString shown = shown_for(design.caption); !font_has_all(shown)) {
        QFont merging = font();
        merging.setStyleStrategy(QFont::PreferDefault);
        setFont(merging);
    }
    setTextFormat(Qt::PlainText);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    switch (design.align) {
        case text_align::left: setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
        case text_align::right: setAlignment(Qt::AlignRight | Qt::AlignTop); break;
        case text_align::centre: setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
    }
    if (!take_face_of_a_sibling()) {
        fixed_pitch_ = QFontInfo(font()).fixedPitch();
        // only a fixed-pitch text is drawn as a run of glyphs
        if (fixed_pitch_) raw_font_ = QRawFont::fromFont(font());
    }
    // A glyph run has no fallback for a character its face lacks (a word in
    // Japanese on a Latin fixed-pitch face): such a text is a plain label's,
    // and its face no other label's.
    if (fixed_pitch_ && !face_draws(shown_for(design.caption))) {
        fixed_pitch_ = false;
        raw_font_ = QRawFont();
    }
    if (fixed_pitch_) {
        run_.setRawFont(raw_font_);
        ascent_ = raw_font_.ascent();
        // As QFontMetrics::height(): the sum rounded, of values in 64ths of a pixel.
        line_px_ = qRound(raw_font_.ascent() + raw_font_.descent());
    } else {
        const QFontMetrics metrics(font());
        line_px_ = metrics.height();
        if (font().italic()) lean_px_ = metrics.averageCharWidth() / 2;
    }
    caption_ = design.caption;
    setText(shown_for(caption_));
    place();
}

// Most calls bring the text the label shows already (the rules set some
// labels at every step of what they show): those return before anything
// is set up for a change.
void label_widget::set_caption(std::string_view text) {
    if (text != caption_) change_caption(text);
}

void label_widget::change_caption(std::string_view text) {
    const QRect was = drawn_area();
    const QString before = this->text();
    caption_.assign(text);
    setText(shown_for(caption_));
    const QString now = this->text();
    // A text of the old one's length whose changed characters advance as
    // far as the old ones (any digit for any other in a fixed-pitch face:
    // an enemy's position at every step) keeps its size and every place,
    // and only the changed characters' ink moves.
    const bool same_places = drawn_by_parent_ && keeps_places(before, now);
    if (!same_places) {
        lefts_before_.swap(lefts_);
        place();
    }
    if (design_.announced) {  // rare: the hit points and the captures
        if (announcer* a = announcer::of(this)) a->say_label(QString::fromStdString(spoken()));
    }
    if (!drawn_by_parent_) return;
    // The label paints nothing of its own: the surface repaints where the
    // text changed, and only there when the text keeps its place and length.
    QWidget* surface = drawn_on_;
    if (!same_places && (drawn_area() != was || before.size() != now.size())) {
        surface->update(was);
        surface->update(drawn_area());
        return;
    }
    // What the old glyphs covered and what the new ones cover, one
    // rectangle for each run of changed characters.
    QRect changed;
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (now[i] == before[i]) {
            if (!changed.isNull()) surface->update(changed);
            changed = QRect();
            continue;
        }
        if (same_places) {
            const QRect was_ink = inks_[i];
            inks_[i] = ink(lefts_, i, glyph_for(now[i]));
            changed |= was_ink.adjusted(-1, -1, 1, 1) | inks_[i].adjusted(-1, -1, 1, 1);
        } else {
            changed |= reach(lefts_before_, i, glyph_for(before[i])) | reach(lefts_, i, glyph_for(now[i]));
        }
    }
    if (!changed.isNull()) surface->update(changed);
}

bool label_widget::keeps_places(const QString& before, const QString& now) {
    if (before.size() != now.size() || lefts_.size() != now.size() + 1) return false;
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (now[i] == before[i]) continue;
        const glyph& was = glyph_for(before[i]);
        const glyph& is = glyph_for(now[i]);
        if (was.advance != is.advance || was.whole_advance != is.whole_advance) return false;
    }
    return true;
}

// A caption without an access key: the buddy changes nothing on the screen.
void label_widget::set_caption_for(platform::label& shown) {
    if (auto* w = dynamic_cast<label_widget*>(&shown)) setBuddy(w);
}

// Fixed-pitch labels that differ only in size (the arena's position, hit
// points and captures) draw from one face: a face read at another size
// copies the first one's rendering (hinting, antialiasing), where Qt would
// set up a font of its own for each size, each asking fontconfig to match
// the face among every font installed before the window can show (what that
// costs on a desktop of many fonts, docs/performance.md says). Only a face
// that scales smoothly is shared, so that no bitmap strike is stretched. The
// label keeps its QFont, which nothing asks to draw or measure.
bool label_widget::take_face_of_a_sibling() {
    if (!parentWidget()) return false;
    const label_widget* face = nullptr;
    // Its siblings, and the labels that moved into a layer of the parent's (drawing_surface).
    for (const label_widget* other : parentWidget()->findChildren<label_widget*>()) {
        if (other == this || !other->raw_font_.isValid()) continue;
        QFont resized = other->font();
        resized.setPixelSize(font().pixelSize());
        if (resized != font()) continue;
        if (other->font() == font()) {  // the same size: its glyphs' tiles too
            face = other;
            break;
        }
        if (!face && QFontDatabase::isSmoothlyScalable(other->raw_font_.familyName(), other->raw_font_.styleName())) {
            face = other;
        }
    }
    if (!face) return false;
    raw_font_ = face->raw_font_;
    fixed_pitch_ = face->fixed_pitch_;
    if (face->font() == font()) {
        tiles_ = face->tiles_;
    } else {
        raw_font_.setPixelSize(font().pixelSize());
    }
    return raw_font_.isValid();
}

std::string label_widget::spoken() const { return design_.spoken ? design_.spoken(caption_) : text().toStdString(); }

bool label_widget::font_has_all(const QString& text) const {
    // The game's faces have every printable ASCII character: the English
    // game's texts need no font engine loaded to say so.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
    if (ascii) return true;
    const QFontMetrics metrics(font());
    const auto units = text.toUcs4();
    for (const char32_t ch : units) {
        if (!metrics.inFontUcs4(ch)) return false;
    }
    return true;
}

bool label_widget::face_draws(const QString& text) const {
    const auto units = text.toUcs4();
    for (const char32_t ch : units) {
        if (!raw_font_.supportsCharacter(ch)) return false;
    }
    return true;
}

// Words are shown in the player's language; numbers and positions, the
// game's look, as they are.
QString label_widget::shown_for(const std::string& caption) const {
    const bool words = design_.role == label_role::text || design_.role == label_role::heading;
    return QString::fromStdString(words ? platform::translated("label", caption) : caption);
}

namespace {
// The characters a label's numbers are written with, which change in play:
// a position "x,y", the hit points, the captures "n/3". Words stay as they
// were first drawn.
QStringView changing_characters(label_role role) {
    switch (role) {
        case label_role::position: return u"0123456789-,";
        case label_role::hit_points: return u"0123456789-";
        case label_role::captured: return u"0123456789-/";
        case label_role::text:
        case label_role::heading: break;
    }
    return {};
}
}  // namespace

bool label_widget::hand_drawing_to_parent() {
    drawn_by_parent_ = fixed_pitch_;
    drawn_on_ = parentWidget();
    // The surface draws the text and repaints it on a change: the label's
    // own repaints would only make every frame's paint walk visit it.
    if (drawn_by_parent_) {
        setUpdatesEnabled(false);
        // QLabel never lays its text out: no need to look for markup in it at every change.
        setTextFormat(Qt::PlainText);
        tiles_->warm(raw_font_, changing_characters(design_.role), devicePixelRatioF());
    }
    return drawn_by_parent_;
}

void label_widget::paintEvent(QPaintEvent* event) {
    if (drawn_by_parent_) return;
    if (!fixed_pitch_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.translate(-pos());
    lazy_painter begun(painter);
    draw(begun, event->region().translated(pos()));
}

namespace {
// How far a glyph may reach out of the label's box, in pixels: an italic's
// lean, a glyph's overhang left of its origin or below the line.
constexpr int overhang_px = 4;
}  // namespace

QRect label_widget::drawn_area() const {
    return geometry().adjusted(-overhang_px, -overhang_px, overhang_px + lean_px_, overhang_px);
}

// Where character k of a text laid out at lefts starts, in the parent's
// pixels, as a QLabel aligns it: the label is sized from whole-pixel
// advances and so may be a pixel or two wider than the text.
QPointF label_widget::origin(const QList<qreal>& lefts, qsizetype k) const {
    return {x() + text_left(lefts.back()) + lefts[k], y() + ascent_};
}

// The pixels a glyph at character k may touch: its ink, and a pixel all
// round for the blending at its edges and a hinted outline's shift. A
// glyph's neighbours' ink stays clear of it, so a changed digit redraws
// only itself.
QRect label_widget::reach(const QList<qreal>& lefts, qsizetype k, const glyph& g) const {
    return ink(lefts, k, g).adjusted(-1, -1, 1, 1);
}

// The whole pixels a glyph at character k inks.
QRect label_widget::ink(const QList<qreal>& lefts, qsizetype k, const glyph& g) const {
    const QPointF at = origin(lefts, k);
    if (g.bounds.isEmpty()) return QRect(at.toPoint(), QSize(1, 1));  // a space: no ink
    return g.bounds.translated(at).toAlignedRect();
}

// In a fixed-pitch font the text is its characters side by side, each
// looked up once for the life of the label, and drawn as one run of glyphs:
// a QLabel shapes its text anew at every paint. The advances are the
// fractional ones a layout of the whole text uses, so every glyph lands on
// the pixel it would have had. Only the glyphs that reach into the exposed
// region are drawn, in the text's order: the others would change no pixel
// of it, and the painter clips to it.
void label_widget::draw(lazy_painter& painter, const QRegion& exposed, std::optional<QRgb> plain) {
    glyph_indexes_.clear();
    glyph_places_.clear();
    const QString shown = text();
    const QPointF first = origin(lefts_, 0);
    const QColor pen = palette().color(foregroundRole());
    const std::optional<raster_frame> frame = plain ? painter.frame() : std::nullopt;
    if (frame) tiles_->use_colours(pen.rgba(), *plain);
    bool pen_set = false;
    // On a scaled screen a glyph is drawn from an outline hinted at the
    // larger size, which may reach half a pixel past the ink measured here.
    const int margin = !frame && painter.get().device() && painter.get().device()->devicePixelRatio() > 1 ? 1 : 0;
    // The exposed rectangles that meet the label, nearly always one or two,
    // found once: each character is tried against them by hand, where the
    // region's own test is a call that walks all of a frame's rectangles.
    constexpr int most_near = 8;
    QRect near[most_near];
    int near_count = 0;
    const QRect area = drawn_area().adjusted(-margin, -margin, margin, margin);
    for (const QRect& r : exposed) {
        if (!rects_meet(r, area)) continue;
        if (near_count == most_near) {
            near_count = -1;  // too many: the region's test
            break;
        }
        near[near_count++] = r.adjusted(-margin, -margin, margin, margin);
    }
    for (qsizetype k = 0; k < shown.size(); ++k) {
        const QRect& ink = inks_[k];
        const bool drawn =
            near_count < 0 ? exposed.intersects(ink.adjusted(-margin, -margin, margin, margin))
                           : std::any_of(near, near + near_count, [&](const QRect& r) { return rects_meet(r, ink); });
        if (!drawn) continue;
        const glyph& g = glyph_for(shown[k]);
        glyph_indexes_.append(g.index);
        glyph_places_.append(QPointF(lefts_[k], ascent_));
        if (!frame) continue;
        // As the painter places it: the run's place plus the glyph's.
        const QPoint at64 = glyph_tiles::in_64ths(QPointF(first.x() + lefts_[k], y() + ascent_));
        if (tiles_->copy(*frame, exposed, g.index, at64)) {
            glyph_indexes_.clear();
            glyph_places_.clear();
            continue;
        }
        // Drawn at once, in the text's order: a glyph copied after it may meet its ink.
        const bool learning =
            tiles_->begin_learning(*frame, exposed, raw_font_, g.index, at64, ink.adjusted(-1, -1, 1, 1));
        if (!std::exchange(pen_set, true)) painter.get().setPen(pen);
        draw_run(painter.get(), first.x());
        if (learning) tiles_->finish_learning(*frame);
    }
    if (!glyph_indexes_.isEmpty() && !pen_set) painter.get().setPen(pen);
    draw_run(painter.get(), first.x());
}

// Draws the glyphs gathered, and lets go of them.
void label_widget::draw_run(QPainter& painter, qreal left) {
    if (glyph_indexes_.isEmpty()) return;
    run_.setGlyphIndexes(glyph_indexes_);
    run_.setPositions(glyph_places_);
    painter.drawGlyphRun(QPointF(left, y()), run_);
    // The run lets go of the lists, so that the next draw fills them in place.
    run_.setGlyphIndexes({});
    run_.setPositions({});
    glyph_indexes_.clear();
    glyph_places_.clear();
}

// The font's advances and glyph, asked once a character: asking the font at
// every change costs a lookup of its engine and glyph each time.
label_widget::glyph& label_widget::glyph_for(QChar ch) {
    auto [found, made] = glyphs_.try_emplace(ch.unicode());
    if (made) {
        int count = 1;
        if (raw_font_.isValid()) {
            // The advances QFontMetrics gives (in 64ths of a pixel, the whole
            // one rounded), from the face that draws the glyph.
            raw_font_.glyphIndexesForChars(&ch, 1, &found->second.index, &count);
            QPointF advance;
            raw_font_.advancesForGlyphIndexes(&found->second.index, &advance, 1, QRawFont::SeparateAdvances);
            found->second.advance = advance.x();
            found->second.whole_advance = qRound(advance.x());
            found->second.bounds = raw_font_.boundingRect(found->second.index);
        } else {
            found->second.advance = QFontMetricsF(font()).horizontalAdvance(ch);
            found->second.whole_advance = QFontMetrics(font()).horizontalAdvance(ch);
        }
    }
    return found->second;
}

// Where text of this width starts in the label, as a QLabel aligns it: the
// label is sized from whole-pixel advances and so may be a pixel or two wider.
qreal label_widget::text_left(qreal text_width) const {
    switch (design_.align) {
        case text_align::right: return width() - text_width;
        case text_align::centre: return (width() - text_width) / 2;
        case text_align::left: break;
    }
    return 0;
}

// The size the text needs, from the advance of each character:
// asking the label for its size hint would lay the whole text out on every
// change, and the enemies' labels change with every step. Italics lean out
// of their advances by a little.
QSize label_widget::fit() {
    int width = lean_px_;
    for (const QChar ch : text()) width += glyph_for(ch).whole_advance;
    return {width, line_px_};
}

void label_widget::lay_out() {
    lefts_.clear();
    qreal width = 0;
    for (const QChar ch : text()) {
        lefts_.append(width);
        width += glyph_for(ch).advance;
    }
    lefts_.append(width);
}

// Round a word's text as the rules place it, the room its ink needs: the
// whole text as Qt lays it out may be a pixel or two wider than the sum of
// its characters' whole advances, which a QLabel would cut, and a glyph's
// ink may reach past its advance (the T of ZORBLAT), which the widget's edge
// would. The text keeps its place: the contents grow about it, by its
// alignment's rule (to the right of a left-aligned text, to the left of a
// right-aligned one, evenly round a centred one, so that the same text lands
// on the same pixels), and the margins hold the ink beyond them.
QRect label_widget::ink_room(const QRect& place) {
    const QFontMetricsF metrics(font());
    const QString shown = text();
    const qreal advance = metrics.horizontalAdvance(shown);
    const int more = std::max(0, static_cast<int>(std::ceil(advance)) - place.width());
    QRect contents = place;
    qreal start = 0;
    switch (design_.align) {
        case text_align::left: contents.setWidth(place.width() + more); break;
        case text_align::right:
            contents.setLeft(place.left() - more);
            start = contents.width() - advance;
            break;
        case text_align::centre:
            contents.adjust(-(more + 1) / 2, 0, (more + 1) / 2, 0);
            start = (contents.width() - advance) / 2;
            break;
    }
    const QRectF ink = metrics.boundingRect(shown).translated(contents.left() + start, 0);
    const int left = std::max(0, contents.left() - static_cast<int>(std::floor(ink.left())));
    const int right = std::max(0, static_cast<int>(std::ceil(ink.right())) - (contents.left() + contents.width()));
    setContentsMargins(left, 0, right, 0);
    return contents.adjusted(-left, 0, right, 0);
}

// Fits the text, then stands where the alignment says.
void label_widget::place() {
    lay_out();
    const QSize fit = this->fit();
    QRect where(label_left(design_, fit.width()), label_top(design_), fit.width(), fit.height());
    if (!fixed_pitch_) where = ink_room(where);
    setGeometry(where);
    inks_.clear();
    const QString shown = text();
    for (qsizetype k = 0; k < shown.size(); ++k) inks_.append(ink(lefts_, k, glyph_for(shown[k])));
}

}  // namespace platform::qt
