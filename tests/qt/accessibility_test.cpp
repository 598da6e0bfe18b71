// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader meets it: what its labels say and show, and
// what it announces in play, through Qt's own accessibility interfaces.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "platform/qt/announcer.h"
#include "platform/qt/drawing_surface.h"
#include "tests/qt/qt_support.h"

namespace {

using qt_support::qt_game;

// What the window's announcer said, one entry each time it spoke.
struct heard {
    // Sets the announcer to gather for 0 ms, so that words are spoken as soon as pending events
    // have run. recent_ms is how long earlier words are said again in front of new ones; 0 turns
    // that off.
    explicit heard(qt_game& g, int recent_ms = 0) : a(*platform::qt::announcer::of(&g.window)) {
        platform::qt::announcer::of(&g.window)->set_timing(0, recent_ms);
    }
    // Lets the event that spoke end, then takes what it said, if anything.
    heard& operator()() {
        // Announcements are made from the event loop, so they come out only when it runs.
        QApplication::processEvents();
        // Compares the count rather than the words, so the same sentence spoken twice is still
        // noticed. If the announcer spoke more than once since the last call, only its last words
        // are kept.
        if (a.times_said() != times) said.push_back(a.last_words());
        times = a.times_said();
        return *this;
    }
    const platform::qt::announcer& a;
    long times = 0;
    std::vector<QString> said;
};

// The labels in the order in which the drawing surface holds them, which the tests rely on: the
// player, three enemies, the hit points, the caption and the count. Qt owns the interfaces, so
// they must not be deleted.
std::vector<QAccessibleInterface*> labels_of(qt_game& g) {
    std::vector<QAccessibleInterface*> found;
    for (QLabel* l : g.window.surface_widget().findChildren<QLabel*>()) {
        found.push_back(QAccessible::queryAccessibleInterface(l));
    }
    return found;
}

TEST(qt_accessibility, labels_are_named_for_what_they_are_and_keep_their_text) {
    qt_game g;
    g.window.start();
    g.window.find_action("2")->trigger();
    const auto labels = labels_of(g);
    // Stops the test on another number of labels, since the lines below index up to 6.
    ASSERT_EQ(labels.size(), 7U);
    // The names turn positions into crossings, which lie 1024 apart from 512 on: 3584 is (3584 -
    // 512) / 1024 + 1 = 4. The text interface still gives the label exactly as drawn, with its
    // leading space.
    const char* const names[] = {"Player at column 1, row 1, facing down",
                                 "Enemy 1 at column 4, row 4, heading down",
                                 "Enemy 2 at column 1, row 4, heading down",
                                 "Enemy 3 at column 4, row 1, heading down",
                                 "Hit points 2",
                                 "captured",
                                 "Captured 0 of 3"};
    const char* const shown[] = {" 512, 512",    " 3584, 3584", " 512, 3584", " 3584, 512",
                                 "HitPoint:  2", "captured",    " 0/3"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->role(), QAccessible::StaticText);
        EXPECT_EQ(labels[i]->text(QAccessible::Name), names[i]);
        QAccessibleTextInterface* text = labels[i]->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), shown[i]);
        // An end of -1 stands for the end of the text.
        EXPECT_EQ(text->text(0, -1), shown[i]);
    }
    // The count is tied to its caption, both ways.
    const auto caption = labels[6]->relations(QAccessible::Label);
    ASSERT_EQ(caption.size(), 1);
    EXPECT_EQ(caption[0].first->object(), labels[5]->object());
    const auto named = labels[5]->relations(QAccessible::Labelled);
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named[0].first->object(), labels[6]->object());
    EXPECT_TRUE(labels[4]->relations().isEmpty());
}

TEST(qt_accessibility, what_an_event_says_is_heard_once_it_is_over_without_the_focus_moving) {
    qt_game g;
    g.window.start();
    heard h(g);
    g.window.find_action("3")->trigger();
    h();
    g.window.find_action("Pause")->trigger();
    h();
    // Taken once the game is paused, to be compared with the picture at the end.
    const QImage before = g.client();
    // A hit point lost and a capture in one event are heard together.
    g.game.Label3->set_caption("HitPoint:  2");
    g.game.Label5->set_caption(" 1/3");
    g.game.Label1->set_caption(" 512, 576");  // a step: silent
    h();
    g.game.Label3->set_caption("HitPoint:  2");  // the same text again: nothing new to hear
    g.game.Label2[0]->set_caption(" 3584, 3520");
    h();
    // These four lines put back the captions that were showing when the picture was taken. Without
    // them the final comparison would fail on the labels, whatever the announcer did.
    g.game.Label1->set_caption(" 512, 512");
    g.game.Label2[0]->set_caption(" 3584, 3584");
    g.game.Label3->set_caption("HitPoint:  3");
    g.game.Label5->set_caption(" 0/3");
    h();
    EXPECT_EQ(h.said, (std::vector<QString>{"New game, 3 hit points", "Paused", "Hit points 2. Captured 1 of 3",
                                            "Hit points 3. Captured 0 of 3"}));
    EXPECT_EQ(QApplication::focusWidget(), &g.window);
    EXPECT_EQ(g.client(), before) << "the announcements show nothing";
    // On the bus: a notification, shown, whose name is the words.
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(const_cast<platform::qt::announcer*>(&h.a));
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name), "Hit points 3. Captured 0 of 3");
    // A notification marked invisible could be passed over by a screen reader, so it counts as
    // shown and its empty size keeps it off the picture.
    EXPECT_FALSE(notice->state().invisible);
    EXPECT_FALSE(notice->state().focusable);
    EXPECT_EQ(notice->rect().size(), QSize(0, 0));
}

TEST(qt_accessibility, a_new_game_says_its_hit_points_rather_than_each_label_it_resets) {
    qt_game g;
    g.window.start();
    heard h(g);
    g.window.find_action("3")->trigger();
    h();
    // Gives the next new game a count to reset. Going back to 0 of 3 and down to 1 hit point must
    // then be folded into the one sentence about the new game.
    g.game.Label5->set_caption(" 2/3");
    h();
    g.window.find_action("1")->trigger();  // the hit points and the captures both change
    h();
    EXPECT_EQ(h.said, (std::vector<QString>{"New game, 3 hit points", "Captured 2 of 3", "New game, 1 hit point"}));
}

// The menu items as the bus finds them from the menu bar down, by name.
QAccessibleInterface* item_at(qt_game& g, std::initializer_list<const char*> path) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(g.window.menuBar());
    for (const char* name : path) {
        // A menu item that opens a menu has that menu as its only child. Stepping through it here
        // lets a path name just the items, as in Game, New, Hitpoint. The menu bar is no menu
        // item, so the first name is looked up in it directly.
        if (node->role() == QAccessible::MenuItem && node->childCount() == 1 &&
            node->child(0)->role() == QAccessible::PopupMenu) {
            node = node->child(0);  // the item's menu
        }
        QAccessibleInterface* found = nullptr;
        for (int i = 0; i < node->childCount(); ++i) {
            if (node->child(i)->text(QAccessible::Name) == QLatin1String(name)) found = node->child(i);
        }
        if (!found) {
            // ADD_FAILURE records the failure without ending the test, so the caller gets null and
            // has to check it before use.
            ADD_FAILURE() << "no item " << name;
            return nullptr;
        }
        node = found;
    }
    return node;
}

TEST(qt_accessibility, the_hit_points_are_one_choice_pause_a_toggle_new_a_submenu) {
    qt_game g;
    g.window.start();
    g.window.find_action("2")->trigger();
    QAccessibleInterface* hitpoint = item_at(g, {"Game", "New", "Hitpoint"});
    ASSERT_NE(hitpoint, nullptr);
    for (const char* name : {"1", "2", "3"}) {
        QAccessibleInterface* item = item_at(g, {"Game", "New", "Hitpoint", name});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::RadioButton) << name;
        EXPECT_TRUE(item->state().checkable) << name << ": said even while it shows no box";
        EXPECT_EQ(item->state().checked, std::string(name) == "2") << name;
        // Being a child of its parent at the expected index lets a screen reader tell the
        // position: item 1 is at index 0.
        EXPECT_EQ(item->parent()->indexOfChild(item), std::stoi(name) - 1) << "found by its menu";
        const auto labels = item->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << name;
        EXPECT_EQ(labels[0].first->object(), hitpoint->object()) << "the group is named Hitpoint";
    }
    QAccessibleInterface* pause = item_at(g, {"Game", "Pause"});
    EXPECT_EQ(pause->role(), QAccessible::CheckBox);
    EXPECT_TRUE(pause->state().checkable);
    EXPECT_FALSE(pause->state().checked);
    EXPECT_EQ(pause->text(QAccessible::Accelerator), "Ctrl+P");
    // Goes the way a screen reader would, through the accessible action, and must reach the game's
    // own item as well as the state reported back.
    pause->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(g.game.pause->checked()) << "toggled through the game's own click";
    EXPECT_TRUE(pause->state().checked);
    // The first path spells out its type because the type of the whole list is deduced from it;
    // bare braces give nothing to deduce from.
    for (const auto& path :
         {std::initializer_list<const char*>{"Game"}, {"Game", "New"}, {"Game", "New", "Hitpoint"}, {"Help"}}) {
        QAccessibleInterface* opener = item_at(g, path);
        ASSERT_NE(opener, nullptr);
        EXPECT_EQ(opener->role(), QAccessible::MenuItem);
        EXPECT_TRUE(opener->state().hasPopup);
        EXPECT_TRUE(opener->state().collapsed);
        EXPECT_FALSE(opener->state().checkable);
        // Showing its menu is the only action offered, so an opener cannot be pressed or toggled
        // like a choice.
        EXPECT_EQ(opener->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
    }
    QAccessibleInterface* exit = item_at(g, {"Game", "Exit"});
    EXPECT_EQ(exit->role(), QAccessible::MenuItem);
    EXPECT_FALSE(exit->state().checkable);
    EXPECT_FALSE(exit->state().hasPopup);
}

TEST(qt_accessibility, a_choice_pressed_on_the_bus_starts_its_game) {
    qt_game g;
    g.window.start();
    // Pressing the accessible item must do what choosing it in the menu does: start a game with 1
    // hit point and move the tick there.
    item_at(g, {"Game", "New", "Hitpoint", "1"})
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(g.game.item_named("one")->checked());
    EXPECT_EQ(g.game.state.hit_points, 1);
    EXPECT_TRUE(item_at(g, {"Game", "New", "Hitpoint", "1"})->state().checked);
    EXPECT_FALSE(item_at(g, {"Game", "New", "Hitpoint", "3"})->state().checked);
    // The accessible item reports itself as checkable although its action is not, so the two must
    // be kept apart.
    EXPECT_FALSE(g.window.find_action("3")->isCheckable()) << "an unticked item still shows no box";
}

TEST(qt_accessibility, words_soon_after_others_are_heard_after_them) {
    qt_game g;
    g.window.start();
    // A minute is far longer than the test takes, so the previous words still count as recent each
    // time. Only the newest part is said again: the third announcement repeats the capture but not
    // the new game.
    heard h(g, 60'000);
    g.window.find_action("3")->trigger();
    h();
    g.game.Label5->set_caption(" 1/3");  // two beats later, a hit
    h();
    g.game.Label3->set_caption("HitPoint:  2");
    h();
    EXPECT_EQ(h.said, (std::vector<QString>{"New game, 3 hit points", "New game, 3 hit points. Captured 1 of 3",
                                            "Captured 1 of 3. Hit points 2"}));
}

TEST(qt_accessibility, what_quick_events_say_is_gathered_into_one_notification) {
    qt_game g;
    g.window.start();
    heard h(g);
    g.window.find_action("3")->trigger();
    h();
    // Set only after the new game was heard, so that its words do not join the ones gathered here.
    platform::qt::announcer::of(&g.window)->set_timing(50, 0);
    g.game.Label5->set_caption(" 1/3");
    QApplication::processEvents();  // the capture's event is over: its words stay
    g.window.find_action("Pause")->trigger();
    // Runs the event loop well past the 50 ms of gathering, after which both events' words come
    // out together.
    QTest::qWait(200);
    h();
    EXPECT_EQ(h.said, (std::vector<QString>{"New game, 3 hit points", "Captured 1 of 3. Paused"}));
}

TEST(qt_accessibility, nothing_is_announced_before_the_window_shows) {
    // The window is built but start() is not called, so the captions written by set-up must pass
    // in silence.
    qt_game g;  // set-up writes every label before the window shows
    QApplication::processEvents();
    EXPECT_EQ(platform::qt::announcer::of(&g.window)->times_said(), 0);
}

}  // namespace
