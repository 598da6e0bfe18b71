// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own title bar, for Wayland: the window's title and one close
// button, drawn above the window's contents. GNOME's and weston's compositors
// draw no title bar for a Wayland client, and the one Qt 6.4 then draws offers
// minimise and maximise whatever the window asks for; a frameless window gets
// neither Qt's nor (through xdg-decoration) the compositor's, and this strip
// instead. A drag on it moves the window, as the compositor moves it; a double
// click does nothing, as the game has one size. It looks as the desktop's
// own bars do (title_bar_style), as the desktop was when the game started.

#include <QWidget>

#include "platform/qt/title_bar_style.h"

class QAbstractButton;
class QEvent;
class QMouseEvent;
class QPaintEvent;
class QString;

namespace platform::qt {

// Whether windows on this Qt platform draw their own title bar: on Wayland
// only. X11 window managers draw one that honours the window's flags.
bool wants_own_title_bar(const QString& platform_name);

class own_title_bar final : public QWidget {
public:
    // Stands at the window's top edge, as wide as the window; the window
    // keeps its contents below it. Its close button closes the window as the
    // compositor's would.
    explicit own_title_bar(QWidget& window);
    own_title_bar(QWidget& window, const title_bar_style& style);

    QAbstractButton& close_button() { return *close_; }
    QString title() const;
    const title_bar_style& style() const { return style_; }
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    title_bar_style style_;
    QAbstractButton* close_ = nullptr;
};

}  // namespace platform::qt
