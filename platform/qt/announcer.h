// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speaks for the game window through the desktop's screen reader without
// taking the focus from the game: an invisible child of the window whose
// accessible role is a notification, said to show anew with the words as its name.
// Orca speaks a notification as it shows; with Qt 6.4 it cannot speak a
// change of the window's own name or description, which Qt's bridge sends
// without the new text.

#include <string>

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

namespace platform::qt {

class announcer final : public QWidget {
public:
    explicit announcer(QWidget* window);

    // What happens in play, heard once the event that made it is over, with
    // all that was said meanwhile, so that no part cuts off another. What the
    // game says of an event stands for the label changes that came with it
    // (a new game resets the hit points and the captures).
    void say(const std::string& words);
    void say_label(const QString& words);
    // A box is about to open and be read out: what the event said so far is
    // heard first, and nothing said before is heard again after it.
    void before_box();
    // The announcer of the game window this widget is on, or null.
    static announcer* of(const QWidget* widget);
    // What comes within gather_ms of the first words is heard with them, as
    // one notification (a capture and the hit that ends a game may come two
    // beats apart); words within recent_ms of the last are heard after the
    // words of the event before: a screen reader cuts off what it is saying
    // for a new notification.
    void set_timing(int gather_ms, int recent_ms) {
        gather_ms_ = gather_ms;
        recent_ms_ = recent_ms;
    }
    // What it said last, and how many times it spoke.
    const QString& last_words() const { return last_words_; }
    long times_said() const { return times_said_; }

private:
    void schedule();
    void commit();
    void flush();

    QString gathered_;           // to be said, in order
    QString this_event_labels_;  // the label changes of the event in hand
    bool flush_pending_ = false;
    bool commit_pending_ = false;
    QString last_words_;
    QString last_fresh_;  // what the last event itself said
    long times_said_ = 0;
    QElapsedTimer since_said_;
    int gather_ms_ = 100;
    int recent_ms_ = 1500;
};

}  // namespace platform::qt
