// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end-of-game box's keys on the desktop, by the rule every front end
// shares (platform/common/box_rule.h).

#include <functional>

#include <QElapsedTimer>
#include <QObject>

#include "platform/common/box_rule.h"

class QKeyEvent;
class QMessageBox;
class QPushButton;

namespace platform::qt {

using platform::box_key;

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
