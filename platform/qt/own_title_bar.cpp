// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/own_title_bar.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolButton>
#include <QWindow>

#include "platform/qt/desktop_look.h"

namespace platform::qt {

bool wants_own_title_bar(const QString& platform_name) { return platform_name.startsWith(QLatin1String("wayland")); }

own_title_bar::own_title_bar(QWidget& window)
    : own_title_bar(window, title_bar_style_for(this_desktop_look(), window.palette())) {}

own_title_bar::own_title_bar(QWidget& window, const title_bar_style& style) : QWidget(&window), style_(style) {
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    for (const auto role : {QPalette::Window, QPalette::Button}) colours.setColor(role, style_.background);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) colours.setColor(role, style_.text);
    setPalette(colours);
    setAutoFillBackground(true);

    auto* row = new QHBoxLayout(this);
    // The close button as far from the right edge as from the top and bottom.
    const int edge = std::max(2, (style_.height - style_.close_size) / 2);
    row->setContentsMargins(8, 0, edge, 0);
    row->setSpacing(4);
    // The title is painted, not a label: a screen reader reads it as the
    // window's name already, and the game's labels stay the only labels.
    QFont title_font = font();
    title_font.setBold(style_.bold);
    setFont(title_font);
    row->addStretch(1);

    auto* close = new QToolButton(this);
    // Drawn as text, not a themed icon: looking one up reads the desktop's
    // whole icon theme index.
    close->setText(QString(QChar(0x00D7)));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the game
    //: The close button of a window's own title bar (on Wayland): its tooltip and what a screen reader says.
    const QString close_words = QCoreApplication::translate("window", "Close");
    close->setToolTip(close_words);
    close->setAccessibleName(close_words);
    close->setFixedSize(style_.close_size, style_.close_size);
    row->addWidget(close);
    close_ = close;

    QObject::connect(close, &QToolButton::clicked, &window, &QWidget::close);
    QObject::connect(&window, &QWidget::windowTitleChanged, this, [this] { update(); });
    // A window that sizes itself as it shows (the end-of-game box) keeps the
    // strip as wide as it.
    window.installEventFilter(this);
    setFixedHeight(style_.height);
}

QSize own_title_bar::sizeHint() const { return {QWidget::sizeHint().width(), style_.height}; }

bool own_title_bar::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && e->type() == QEvent::Resize) {
        setGeometry(0, 0, parentWidget()->width(), sizeHint().height());
    }
    // The title dims while another window has the keyboard, as the desktop's do.
    if (watched == parentWidget() && e->type() == QEvent::ActivationChange) update();
    return QWidget::eventFilter(watched, e);
}

QString own_title_bar::title() const { return window()->windowTitle(); }

void own_title_bar::paintEvent(QPaintEvent* /*e*/) {
    QPainter painter(this);
    // Left of the close button, with the same room kept on the left, so that
    // a centred title stands clear of the button too.
    const int left = 8;
    const int right = width() - close_->x();
    const QRect room = rect().adjusted(left, 0, -right, 0);
    const QString text = fontMetrics().elidedText(title(), Qt::ElideRight, room.width());
    const int text_width = fontMetrics().horizontalAdvance(text);
    QRect place(room.left(), 0, text_width, height());
    switch (style_.alignment) {
        case title_alignment::left: break;
        case title_alignment::right: place.moveRight(room.right()); break;
        case title_alignment::centre: place.moveLeft(room.left() + (room.width() - text_width) / 2); break;
        case title_alignment::centre_full_width:
            // Centred on the whole bar, as far as the close button leaves room.
            place.moveLeft(std::clamp((width() - text_width) / 2, room.left(), room.right() + 1 - text_width));
            break;
    }
    QColor pen = style_.text;
    if (!window()->isActiveWindow()) pen.setAlphaF(0.55F);
    painter.setPen(pen);
    painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void own_title_bar::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
    e->accept();
}

// Qt would take the second press of a double click for a press; a title bar
// that maximises on it is what the game has none of.
void own_title_bar::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

}  // namespace platform::qt
