// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An auto-sized, transparent label that keeps the edge its alignment names.

#include <memory>
#include <optional>
#include <unordered_map>

#include <QGlyphRun>
#include <QRect>
#include <QRegion>
#include <QLabel>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include "platform/platform.h"
#include "platform/qt/glyph_tiles.h"

namespace platform::qt {

class lazy_painter;

class label_widget final : public QLabel, public platform::label {
public:
    label_widget(QWidget* parent, const label_layout& design);
    void set_caption(std::string_view text) override;
    std::string caption() const override { return caption_; }
    const label_layout& design() const { return design_; }
    // What a screen reader says for the label: its design's words for the caption, else the caption.
    std::string spoken() const;
    // A QLabel's buddy: the bus relates the two as the caption and what it names.
    void set_caption_for(platform::label& shown) override;

    // From now on the widget beneath draws the text, in its own paint pass,
    // by calling draw(); the label itself paints nothing, but stays a real
    // label that the accessibility bus reads, with its text and its place
    // (the widget may then move it into a layer of its own at its place).
    // Only a fixed-pitch text can be handed over (see draw()); false if not.
    bool hand_drawing_to_parent();
    // Draws the text in the parent widget's paint, at the label's place,
    // where it reaches into the exposed region (the parent's pixels). Given
    // the colour the parent fills its plain pixels with, glyphs that land on
    // such pixels are copied from tiles blended once (glyph_tiles) straight
    // into the frame; only the others ask for the painter.
    void draw(lazy_painter& painter, const QRegion& exposed, std::optional<QRgb> plain = std::nullopt);
    // Where draw() may touch pixels, in the parent's: the label and the
    // margin a glyph may reach beyond it.
    QRect drawn_area() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A character met so far: its advances and its glyph in the font.
    struct glyph {
        qreal advance = 0;      // fractional, as a layout of the whole text places it
        int whole_advance = 0;  // whole pixels, as a QLabel sizes itself
        quint32 index = 0;
        QRectF bounds;  // its ink, from its origin on the baseline
    };
    void change_caption(std::string_view text);
    QString shown_for(const std::string& caption) const;
    bool face_draws(const QString& text) const;
    bool font_has_all(const QString& text) const;
    bool take_face_of_a_sibling();
    glyph& glyph_for(QChar ch);
    QSize fit();
    QRect ink_room(const QRect& place);
    qreal text_left(qreal text_width) const;
    void place();
    bool keeps_places(const QString& before, const QString& now);
    void lay_out();
    void draw_run(QPainter& painter, qreal left);
    QPointF origin(const QList<qreal>& lefts, qsizetype k) const;
    QRect reach(const QList<qreal>& lefts, qsizetype k, const glyph& g) const;
    QRect ink(const QList<qreal>& lefts, qsizetype k, const glyph& g) const;

    label_layout design_;
    std::string caption_;
    bool fixed_pitch_ = false;
    bool drawn_by_parent_ = false;
    QWidget* drawn_on_ = nullptr;  // the widget that draws the text, asked to repaint where it changes
    int line_px_ = 0;              // the font's line height
    int lean_px_ = 0;              // how far an italic text leans out of its advances
    std::unordered_map<char16_t, glyph> glyphs_;
    QRawFont raw_font_;  // the face that draws a fixed-pitch text's glyphs
    qreal ascent_ = 0;   // from the top of the label to the text's baseline
    QGlyphRun run_;
    QList<quint32> glyph_indexes_;  // the text's, kept to be filled anew at each draw
    QList<QPointF> glyph_places_;
    // Where each character of the text starts, from the label's left in
    // pixels, as the sums of the advances before it; the last is the width.
    QList<qreal> lefts_;
    QList<qreal> lefts_before_;  // the text's before its last change
    QList<QRect> inks_;          // each character's ink, in the parent's pixels, from the last place()
    // Its glyphs blended once; shared by the labels of its font at its size.
    std::shared_ptr<glyph_tiles> tiles_ = std::make_shared<glyph_tiles>();
};

}  // namespace platform::qt
