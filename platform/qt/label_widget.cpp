// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/label_widget.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/font_table.h"
#include "platform/qt/units.h"

namespace platform::qt {

label_widget::label_widget(QWidget* parent, const label_layout& design) : QLabel(parent), design_(design) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(font_for(design.font));
    setTextFormat(Qt::PlainText);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    switch (design.align) {
        case text_align::left: setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
        case text_align::right: setAlignment(Qt::AlignRight | Qt::AlignTop); break;
        case text_align::centre: setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
    }
    fixed_pitch_ = QFontInfo(font()).fixedPitch();
    caption_ = design.caption;
    setText(QString::fromStdString(caption_));
    place();
}

void label_widget::set_caption(std::string_view text) {
    if (text == caption_) return;  // the same text: nothing to lay out again
    caption_ = std::string(text);
    setText(QString::fromStdString(caption_));
    place();
}

void label_widget::paintEvent(QPaintEvent* event) {
    if (!fixed_pitch_) {
        QLabel::paintEvent(event);
        return;
    }
    // In a fixed-pitch font the text is its characters side by side, each
    // shaped once for the life of the label: the enemies' positions change
    // with every step, and a QLabel shapes its text anew at every paint. The
    // advances are the fractional ones a layout of the whole text uses, so
    // every glyph lands on the pixel it would have had.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    qreal width = 0;
    for (const QChar ch : text()) width += metrics.horizontalAdvance(ch);
    qreal x = text_left(width);
    for (const QChar ch : text()) {
        auto [glyph, made] = glyphs_.try_emplace(ch.unicode());
        if (made) {
            glyph->second.setTextFormat(Qt::PlainText);
            glyph->second.setPerformanceHint(QStaticText::AggressiveCaching);
            glyph->second.setText(QString(ch));
        }
        painter.drawStaticText(QPointF(x, 0), glyph->second);
        x += metrics.horizontalAdvance(ch);
    }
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

// The size the text needs, from the font's cached advance of each character:
// asking the label for its size hint would lay the whole text out on every
// change, and the enemies' labels change with every step. Italics lean out
// of their advances by a little.
QSize label_widget::fit() const {
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QChar ch : text()) width += metrics.horizontalAdvance(ch);
    if (font().italic()) width += metrics.averageCharWidth() / 2;
    return {width, metrics.height()};
}

// Fits the text, then stands where the alignment says: a left-aligned label
// keeps its Left, a right-aligned one its right edge, a centred one its middle.
void label_widget::place() {
    const QSize fit = this->fit();
    const int left = to_pixels(design_.left);
    const int right = to_pixels(design_.left + design_.width);
    int x = left;
    if (design_.align == text_align::right) x = right - fit.width();
    if (design_.align == text_align::centre) x = (left + right - fit.width()) / 2;
    setGeometry(x, to_pixels(design_.top), fit.width(), fit.height());
}

}  // namespace platform::qt
