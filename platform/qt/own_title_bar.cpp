// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/own_title_bar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolButton>
#include <QWindow>

namespace platform::qt {

bool wants_own_title_bar(const QString& platform_name) { return platform_name.startsWith(QLatin1String("wayland")); }

own_title_bar::own_title_bar(QWidget& window) : QWidget(&window) {
    setFocusPolicy(Qt::NoFocus);
    // A shade darker than the window, so that it reads as a bar of its own.
    QPalette shade = palette();
    shade.setColor(QPalette::Window, shade.color(QPalette::Window).darker(115));
    setPalette(shade);
    setAutoFillBackground(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 2, 2);
    row->setSpacing(4);
    // The title is painted, not a label: a screen reader reads it as the
    // window's name already, and the game's labels stay the only labels.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    row->addStretch(1);

    auto* close = new QToolButton(this);
    // Drawn as text, not a themed icon: looking one up reads the desktop's
    // whole icon theme index.
    close->setText(QString(QChar(0x00D7)));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the game
    close->setToolTip(tr("Close"));
    close->setAccessibleName(tr("Close"));
    close->setFixedSize(22, 22);
    row->addWidget(close);
    close_ = close;

    QObject::connect(close, &QToolButton::clicked, &window, &QWidget::close);
    QObject::connect(&window, &QWidget::windowTitleChanged, this, [this] { update(); });
    // A window that sizes itself as it shows (the end-of-game box) keeps the
    // strip as wide as it.
    window.installEventFilter(this);
}

bool own_title_bar::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && e->type() == QEvent::Resize) {
        setGeometry(0, 0, parentWidget()->width(), sizeHint().height());
    }
    return QWidget::eventFilter(watched, e);
}

QString own_title_bar::title() const { return window()->windowTitle(); }

void own_title_bar::paintEvent(QPaintEvent* /*e*/) {
    QPainter painter(this);
    const QRect room = rect().adjusted(8, 0, -(close_->width() + 8), 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(title(), Qt::ElideRight, room.width()));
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
