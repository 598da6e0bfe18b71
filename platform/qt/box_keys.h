// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keys answer the end-of-game box. A player is still pressing keys
// when a game ends, so nothing from play may answer it: presses in its first
// half second and auto-repeats of keys held from play are ignored, arrow keys
// never move its focus from Yes, and only keys that plainly mean an answer
// answer it. Tab may move the focus: the player does that on purpose.

#include <functional>

#include <QObject>
#include <QElapsedTimer>

class QKeyEvent;
class QMessageBox;
class QPushButton;

namespace platform::qt {

// Milliseconds after the box shows in which every key is ignored.
inline constexpr qint64 box_grace_ms = 500;

enum class box_key { ignore, yes, no, press_focused, pass };

// What a key press does to the open box. key is a Qt::Key; modifiers Qt's.
box_key answer_for(int key, Qt::KeyboardModifiers modifiers, bool auto_repeat, qint64 ms_open);

// Watches every key that reaches the box while it is open and answers it by
// the rule above; the box's own key handling never sees a key.
class box_key_filter final : public QObject {
public:
    // With watching given, no key answers it, as while a recording plays:
    // each press goes to watching instead.
    box_key_filter(QMessageBox& box, QPushButton& yes, QPushButton& no,
                   std::function<void(const QKeyEvent*)> watching = {});
    ~box_key_filter() override;
    box_key_filter(const box_key_filter&) = delete;
    box_key_filter& operator=(const box_key_filter&) = delete;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QMessageBox& box_;
    QPushButton& yes_;
    QPushButton& no_;
    std::function<void(const QKeyEvent*)> watching_;
    QElapsedTimer open_;
};

}  // namespace platform::qt
