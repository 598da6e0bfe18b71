// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace platform::qt {

namespace {

class notification final : public QAccessibleWidget {
public:
    explicit notification(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

QAccessibleInterface* notification_for(const QString& /*class_name*/, QObject* object) {
    if (auto* a = dynamic_cast<announcer*>(object)) return new notification(a);
    return nullptr;
}

void add(QString& to, const QString& words) {
    if (words.isEmpty()) return;
    if (!to.isEmpty()) to += QStringLiteral(". ");
    to += words;
}

}  // namespace

announcer::announcer(QWidget* window) {
    // Qt asks the factories installed last first, so this one is asked
    // before Qt's own for a plain widget.
    QAccessible::installFactory(notification_for);
    setParent(window);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);  // nothing on the screen: it only speaks
    hide();                   // until it first has words: a notification with none would be read
}

// Nothing is said before the window shows: set-up writes every label then.
void announcer::say(const std::string& words) {
    if (!window()->isVisible()) return;
    this_event_labels_.clear();  // the game's words stand for them
    add(gathered_, QString::fromStdString(words));
    schedule();
}

void announcer::say_label(const QString& words) {
    if (!window()->isVisible()) return;
    add(this_event_labels_, words);
    // The event is over once the loop runs again: its label words then stay.
    if (!commit_pending_) QTimer::singleShot(0, this, [this] { commit(); });
    commit_pending_ = true;
    schedule();
}

void announcer::schedule() {
    if (!flush_pending_) QTimer::singleShot(gather_ms_, this, [this] { flush(); });
    flush_pending_ = true;
}

void announcer::commit() {
    commit_pending_ = false;
    add(gathered_, this_event_labels_);
    this_event_labels_.clear();
}

void announcer::before_box() {
    flush();
    since_said_.invalidate();
}

void announcer::flush() {
    flush_pending_ = false;
    commit();
    QString words = gathered_;
    gathered_.clear();
    if (words.isEmpty()) return;
    // Only the words of the one before: a long run of quick events must not
    // make an ever longer sentence.
    const QString fresh = words;
    if (since_said_.isValid() && since_said_.elapsed() < recent_ms_) {
        QString both = last_fresh_;
        add(both, words);
        words = both;
    }
    last_fresh_ = fresh;
    since_said_.start();
    // A screen reader speaks a notification as it shows: the bus is told it
    // shows anew, while the widget, which has no size, stays as it is.
    setAccessibleName(words);
    last_words_ = words;
    ++times_said_;
    if (isHidden()) {
        show();  // the first time: showing tells the bus itself
        return;
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

announcer* announcer::of(const QWidget* widget) {
    const QWidget* top = widget ? widget->window() : nullptr;
    if (!top) return nullptr;
    for (QObject* child : top->children()) {
        if (auto* a = dynamic_cast<announcer*>(child)) return a;
    }
    return nullptr;
}

}  // namespace platform::qt
