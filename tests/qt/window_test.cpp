// SPDX-License-Identifier: GPL-3.0-or-later
// The game window on Qt: its frame, what it shows at start, its menus, keys,
// the clock and the end-of-game box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/qt/drawing_surface.h"
#include "tests/qt/qt_support.h"

namespace {

using qt_support::at;
using qt_support::qt_game;

const QColor background(0, 100, 100);
const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);

TEST(qt_window, is_a_fixed_ordinary_window_titled_zorblat_with_the_designed_client_area) {
    qt_game g;
    g.window.start();
    EXPECT_EQ(g.window.windowTitle(), "zorblat");
    // Not a tool window: the window switcher lists it and it can be minimised.
    EXPECT_EQ(g.window.windowType(), Qt::Window);
    EXPECT_TRUE(g.window.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(g.window.surface_widget().size(), QSize(339, 299));  // 5085 x 4485 twips
    EXPECT_EQ(g.window.minimumSize(), g.window.maximumSize()) << "not resizable";
    EXPECT_EQ(g.window.pos(), QPoint(20, 55));
}

TEST(qt_window, shows_the_arena_blocks_and_sprites_at_their_starts) {
    qt_game g;
    g.window.start();
    const QImage img = g.client();
    // The frame at 502 and 4096 twips: pixels 33 and 273.
    EXPECT_EQ(at(img, 33, 150), blue);
    EXPECT_EQ(at(img, 273, 150), blue);
    EXPECT_EQ(at(img, 150, 33), blue);
    EXPECT_EQ(at(img, 150, 273), blue);
    EXPECT_EQ(at(img, 32, 150), background);
    EXPECT_EQ(at(img, 34, 150), background);
    // A capture cell: 4352..4864 x 1024..1536 twips, pixels 290..324 x 68..102.
    EXPECT_EQ(at(img, 290, 80), blue);
    EXPECT_EQ(at(img, 324, 80), blue);
    EXPECT_EQ(at(img, 300, 68), blue);
    EXPECT_EQ(at(img, 300, 102), blue);
    EXPECT_EQ(at(img, 300, 80), background);
    // The nine boxes: Text1 at 1024 twips is 32 pixels square, the others 33.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int x = (1024 + 1024 * column) / 15;
            const int y = (1024 + 1024 * row) / 15;
            EXPECT_EQ(at(img, x, y), black) << row << "," << column;
            EXPECT_EQ(at(img, x + 31, y + 31), black) << row << "," << column;
            EXPECT_EQ(at(img, x - 1, y + 10), background) << row << "," << column;
        }
    }
    EXPECT_EQ(at(img, 68 + 32, 68 + 10), background) << "Text1 is one pixel narrower";
    EXPECT_EQ(at(img, 136 + 32, 68 + 10), black);
    // Sprites: the player's picture at (34, 34), the built-in enemy picture at the other corners.
    auto sprite_pixels = [&](int x0, int y0) {
        int changed = 0;
        for (int y = y0; y < y0 + 32; ++y)
            for (int x = x0; x < x0 + 32; ++x) changed += at(img, x, y) != background;
        return changed;
    };
    EXPECT_GT(sprite_pixels(34, 34), 200);
    EXPECT_GT(sprite_pixels(238, 238), 200);
    EXPECT_GT(sprite_pixels(34, 238), 200);
    EXPECT_GT(sprite_pixels(238, 34), 200);
    EXPECT_EQ(at(img, 34, 34), background) << "the picture's transparent corner shows the surface";
}

TEST(qt_window, labels_read_a_new_game_at_their_places) {
    qt_game g;
    g.window.start();
    struct expected {
        const char* text;
        int left;   // -1: not checked
        int right;  // -1: not checked
        int top;
    };
    const std::vector<expected> labels{{" 512, 512", 25, -1, 17},   {" 3584, 3584", -1, 274, 281},
                                       {" 512, 3584", -1, 274, 17}, {" 3584, 512", 25, -1, 281},
                                       {"HitPoint:  3", 34, -1, 4}, {"captured", 280, -1, 40},
                                       {" 0/3", -1, -1, 53}};
    // Each label's place on the arena, wherever the surface keeps it.
    QWidget& arena = g.window.surface_widget();
    std::vector<QLabel*> found;
    for (auto* l : arena.findChildren<QLabel*>()) {
        if (!l->text().isEmpty()) found.push_back(l);
    }
    const auto place = [&](const QLabel* l) { return QRect(l->mapTo(&arena, QPoint(0, 0)), l->size()); };
    ASSERT_EQ(found.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i].text);
        const QRect at = place(found[i]);
        EXPECT_EQ(found[i]->text(), labels[i].text);
        EXPECT_EQ(at.y(), labels[i].top);
        if (labels[i].left >= 0) {
            EXPECT_EQ(at.x(), labels[i].left);
        }
        if (labels[i].right >= 0) {
            EXPECT_EQ(at.x() + at.width(), labels[i].right);
        }
        EXPECT_GE(at.x(), 0);
        EXPECT_LE(at.x() + at.width(), 339) << "fits in the window";
        EXPECT_FALSE(found[i]->autoFillBackground()) << "transparent";
        EXPECT_TRUE(found[i]->isVisible()) << "on the accessibility bus";
    }
    EXPECT_EQ(found[0]->font().pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(found[0]->font()).fixedPitch());
    EXPECT_EQ(found[4]->font().pixelSize(), 11);
    EXPECT_EQ(found[5]->font().pixelSize(), 8);
    // The captured count sits centred over the capture cells' column.
    const QRect count_at = place(found[6]);
    const int middle = count_at.x() + count_at.width() / 2;
    EXPECT_NEAR(middle, (4530 + 45) / 15, 1);
}

TEST(qt_window, the_menus_carry_their_captions_shortcuts_and_states) {
    qt_game g;
    g.window.start();
    const auto titles = g.window.menuBar()->actions();
    // The game's own menus, and between them, as desktops have it, the one
    // for what the game adds.
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[0]->text(), "&Game");
    EXPECT_EQ(titles[1]->text(), "&Settings");
    EXPECT_EQ(titles[2]->text(), "&Help");
    ASSERT_FALSE(titles[1]->menu()->actions().empty());
    EXPECT_EQ(titles[1]->menu()->actions()[0]->text(), "&Keys…");
    QAction* pause = g.window.find_action("Pause");
    QAction* exit = g.window.find_action("Exit");
    QAction* one = g.window.find_action("1");
    ASSERT_TRUE(pause && exit && one && g.window.find_action("This game.") && g.window.find_action("About."));
    EXPECT_EQ(pause->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(exit->shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_FALSE(one->isChecked());

    one->trigger();
    EXPECT_TRUE(pause->isEnabled());
    EXPECT_TRUE(one->isChecked());
    one->trigger();  // the ticked item again: Qt's own toggle must not untick it
    EXPECT_TRUE(one->isChecked());
    EXPECT_TRUE(g.game.item_named("one")->checked());
    pause->trigger();
    EXPECT_TRUE(pause->isChecked());
    EXPECT_EQ(g.game.Timer2->interval(), 0);
    pause->trigger();
    EXPECT_FALSE(pause->isChecked());
    EXPECT_EQ(g.game.Timer2->interval(), 50);
}

TEST(qt_window, help_and_about_open_without_blocking_and_a_new_game_hides_them) {
    qt_game g;
    g.window.start();
    g.window.find_action("This game.")->trigger();
    g.window.find_action("About.")->trigger();
    auto tools = g.window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int shown = 0;
    for (auto* w : tools) {
        if (w->isWindow() && w->isVisible()) {
            ++shown;
            // An ordinary window, which every desktop places (mutter leaves a
            // utility window wherever the program put it), of a fixed size.
            EXPECT_EQ(w->windowType(), Qt::Window);
            EXPECT_FALSE(w->testAttribute(Qt::WA_Moved)) << "no place of its own";
            EXPECT_EQ(w->minimumSize(), w->maximumSize());
        }
    }
    EXPECT_EQ(shown, 2);
    for (auto* w : tools) {
        if (!w->isWindow()) continue;
        for (auto* l : w->findChildren<QLabel*>()) {
            EXPECT_LE(l->x() + l->width(), w->width()) << l->text().toStdString() << " fits its window";
        }
    }
    g.window.find_action("2")->trigger();
    for (auto* w : tools) {
        if (w->isWindow()) {
            EXPECT_FALSE(w->isVisible());
        }
    }
}

TEST(qt_window, keys_reach_the_game_as_virtual_key_codes_but_menu_keys_do_not) {
    qt_support::test_window w;
    std::vector<std::pair<int, int>> keys;
    w.on_key_down([&](std::int16_t k, std::int16_t s) { keys.emplace_back(k, s); });
    w.add_menu_item(&w.add_menu_item(nullptr, "&Game", "", nullptr), "&Pause", "Ctrl+P", [] {}).set_enabled(false);
    w.start();
    QTest::keyClick(&w, Qt::Key_Left);
    QTest::keyClick(&w, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&w, Qt::Key_Tab);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);  // the disabled item's shortcut: not a key
    QTest::keyClick(&w, Qt::Key_Down, Qt::KeypadModifier);
    // Shift and Ctrl pressed before their keys are keys of their own; Ctrl+P is not.
    const std::vector<std::pair<int, int>> expected{{37, 0}, {16, 1}, {37, 1}, {9, 0}, {32, 0}, {17, 2}, {40, 0}};
    EXPECT_EQ(keys, expected);
}

TEST(qt_window, escape_ends_the_program_and_closes_the_windows) {
    qt_game g;
    g.window.start();
    QTest::keyClick(&g.window, Qt::Key_Escape);
    EXPECT_TRUE(g.window.gate().ended());
    EXPECT_EQ(g.window.ends, 1);
    EXPECT_FALSE(g.window.isVisible());
    QTest::keyClick(&g.window, Qt::Key_Right);  // nothing after the end
    EXPECT_EQ(g.game.state.cur_key, 27);
}

TEST(qt_window, the_close_button_ends_the_program_like_exit) {
    qt_game g;
    g.window.start();
    g.window.close();
    EXPECT_TRUE(g.window.gate().ended());
    EXPECT_EQ(g.window.ends, 1);
}

TEST(qt_window, the_heartbeat_fires_timers_at_their_rates) {
    qt_support::test_window w;
    int fast = 0;
    int steps = 0;
    int slow = 0;
    int stopped = 0;
    w.add_timer(1, [&] { ++fast; });
    w.add_timer(50, [&] { ++steps; });
    w.add_timer(1000, [&] { ++slow; });
    w.add_timer(0, [&] { ++stopped; });
    w.start();
    QTest::qWait(1100);
    // 64 beats a second at most; a loaded test machine may lose a few.
    EXPECT_GE(fast, 50);
    EXPECT_LE(fast, 72);
    EXPECT_GE(steps, 17);
    EXPECT_LE(steps, 23);
    EXPECT_EQ(slow, 1);
    EXPECT_EQ(stopped, 0);
}

TEST(qt_window, the_box_holds_the_clock_and_keys_and_answers_yes_or_no) {
    qt_support::test_window w;
    int beats = 0;
    std::vector<int> keys;
    std::vector<int> answers;
    w.on_key_down([&](std::int16_t k, std::int16_t) { keys.push_back(k); });
    w.add_timer(1, [&] {
        ++beats;
        if (beats == 3 || beats == 6) {
            const int before = beats;
            answers.push_back(w.ask_yes_no("Do you want to play again?", " [YOU WON!] ", "You won"));
            EXPECT_EQ(beats, before) << "no timer fires while the box is open";
        }
    });
    bool saw_no_icon = false;
    int box_count = 0;
    // Answer each box once its first half second is over: the first with
    // Enter (Yes), the second with Escape (No).
    QTimer answerer;
    answerer.setSingleShot(true);
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        ++box_count;
        saw_no_icon = box->icon() == QMessageBox::NoIcon;
        EXPECT_EQ(box->windowTitle(), " [YOU WON!] ");
        EXPECT_EQ(box->text(), "Do you want to play again?");
        QTest::keyClick(&w, Qt::Key_Left);  // a key for the game while the box is open
        QTest::keyClick(box, box_count == 1 ? Qt::Key_Return : Qt::Key_Escape);
    });
    QTimer watcher;  // arms the answerer whenever a box opens
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
        if (QApplication::activeModalWidget() && !answerer.isActive()) answerer.start(700);
    });
    watcher.start(20);
    w.start();
    QTest::qWait(2500);
    EXPECT_EQ(answers, (std::vector<int>{6, 7}));
    EXPECT_TRUE(saw_no_icon);
    EXPECT_TRUE(keys.empty()) << "keys do not reach the game while the box is open";
    EXPECT_GT(beats, 6) << "the clock runs again after the box";
}

// The question is plain words: markup in a translation shows as written, and
// the label draws them itself, with no text document behind them that a
// selectable or rich text would bring in the first time a box opens.
TEST(qt_window, the_box_shows_its_question_as_plain_words_without_a_text_document) {
    qt_support::test_window w;
    const QString words = "Play <b>again</b> & more?";
    QString shown;
    int documents = -1;
    Qt::TextInteractionFlags flags = Qt::TextSelectableByMouse;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answerer.stop();
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        shown = label->text();
        flags = label->textInteractionFlags();
        documents = 0;
        for (const QObject* o : label->findChildren<QObject*>()) {
            if (QByteArray(o->metaObject()->className()).contains("TextControl")) ++documents;
        }
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        QTest::qWait(600);  // past the box's first half second, when keys answer it
        QTest::keyClick(box, Qt::Key_Escape);
    });
    answerer.start(20);
    EXPECT_EQ(w.ask_yes_no(words.toStdString(), " [YOU LOSE] ", "You lose"), platform::answer_no);
    EXPECT_EQ(shown, words);
    EXPECT_EQ(flags, Qt::NoTextInteraction);
    EXPECT_EQ(documents, 0);
}

TEST(qt_window, set_point_and_line_draw_single_pixels_and_outside_points_do_nothing) {
    qt_support::test_window w;
    auto& s = w.drawing();
    s.set_back_color({0, 100, 100});
    s.set_point(1392, 1037, {255, 255, 255});  // pixel (92, 69)
    s.set_point(-15, -15, {255, 255, 255});
    s.set_point(6000, 6000, {255, 255, 255});
    s.line(4352, 1024, 4864, 1024, {0, 0, 255});
    const auto img = [&] { return w.surface_widget().image(); };  // the drawing as it is now
    EXPECT_EQ(img().pixelColor(92, 69), QColor(255, 255, 255));
    EXPECT_EQ(img().pixelColor(93, 69), background);
    EXPECT_EQ(img().pixelColor(91, 69), background);
    EXPECT_EQ(img().pixelColor(0, 0), background);
    EXPECT_EQ(img().pixelColor(290, 68), blue);
    EXPECT_EQ(img().pixelColor(324, 68), blue);
    EXPECT_EQ(img().pixelColor(300, 67), background) << "one pixel wide";
    EXPECT_EQ(img().pixelColor(300, 69), background);
    s.clear();
    EXPECT_EQ(img().pixelColor(92, 69), background);
}

// A point lands on the pixel its twips floor to, fractions and all; and a
// copy of the drawing someone holds keeps its pixels while the surface goes
// on drawing, each of its ways, into pixels of its own.
TEST(qt_window, points_floor_to_their_pixel_and_a_copy_of_the_drawing_keeps_its_pixels) {
    qt_support::test_window w;
    auto& s = w.drawing();
    s.set_back_color({0, 100, 100});
    const auto img = [&] { return w.surface_widget().image(); };  // the drawing as it is now
    struct point {
        float x, y;
        int px, py;  // -1: off the drawing
    };
    const point points[] = {{1380, 1035, 92, 69}, {1394.9F, 1049.5F, 92, 69}, {1379.9F, 1035, 91, 69},
                            {0, 0, 0, 0},         {14.99F, 0.5F, 0, 0},       {-0.5F, 15, -1, 1}};
    for (const point& p : points) {
        const QImage before = img();  // held across the draw
        s.set_point(p.x, p.y, {255, 255, 255});
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        if (p.px >= 0) {
            EXPECT_EQ(img().pixelColor(p.px, p.py), QColor(255, 255, 255));
            EXPECT_EQ(before.pixelColor(p.px, p.py), background) << "the copy held is untouched";
        } else {
            EXPECT_EQ(img(), before) << "a point off the drawing changes nothing";
        }
        s.clear();
    }
    for (int way = 0; way < 2; ++way) {
        s.clear();
        const QImage held = img();
        if (way == 0) s.clear();
        if (way == 1) s.line(0, 0, 150, 0, {0, 0, 255});
        s.set_point(30, 30, {255, 255, 255});  // pixel (2, 2)
        EXPECT_EQ(img().pixelColor(2, 2), QColor(255, 255, 255)) << way;
        EXPECT_EQ(held.pixelColor(2, 2), background) << "the held copy, after way " << way;
    }
}

// A ring of points set in one call lands on the pixels that setting each
// point would, across the drawing's edges and at the ends of the range.
TEST(qt_window, points_set_in_one_call_land_where_each_point_would) {
    struct ring {
        const char* where;
        std::vector<std::int16_t> xs, ys;
        bool lands;  // some point is on the drawing
    };
    const ring rings[] = {
        {"inside",
         {1380, 1395, 1410, 1380, 1410, 1380, 1395, 1410},
         {1035, 1035, 1035, 1050, 1050, 1065, 1065, 1065},
         true},
        {"across the top left corner", {-15, -1, 0, 14, 15, -14, 29, 0}, {0, -1, -15, 14, 15, 0, 0, -16}, true},
        {"at the range's ends", {-32768, 32767, 0, 32767}, {0, 0, 32767, -32768}, false},
        {"one x more than ys", {30, 45, 60}, {30, 45}, true},
    };
    for (const ring& r : rings) {
        SCOPED_TRACE(r.where);
        qt_support::test_window each;
        qt_support::test_window once;
        for (auto* w : {&each, &once}) w->drawing().set_back_color({0, 100, 100});
        const QImage blank = once.surface_widget().image();
        for (std::size_t k = 0; k < std::min(r.xs.size(), r.ys.size()); ++k)
            each.drawing().set_point(r.xs[k], r.ys[k], {255, 255, 255});
        once.drawing().set_points(r.xs, r.ys, {255, 255, 255});
        EXPECT_EQ(once.surface_widget().image(), each.surface_widget().image());
        EXPECT_EQ(once.surface_widget().image() != blank, r.lands) << "and the copy lent before is untouched";
    }
}

}  // namespace

namespace {

TEST(qt_window, a_flying_bullet_shows_as_a_hollow_white_square_under_the_sprites) {
    qt_game g;
    g.window.start();
    g.game.key_down(32, 0);  // from 512, 512 facing down: the centre starts at 752, 992
    g.game.timer3();         // 752, 1007: pixel 50, 67
    const QImage img = g.client();
    const QColor white(255, 255, 255);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            EXPECT_EQ(at(img, 50 + dx, 67 + dy), dx == 0 && dy == 0 ? background : white) << dx << "," << dy;
        }
    }
    EXPECT_EQ(at(img, 48, 67), background);
    EXPECT_EQ(at(img, 50, 65), background);
    // The first ring's top row (y 992) lies under the player's sprite, whose
    // picture hides it where it is opaque.
    g.game.timer3();
    const QImage next = g.client();
    EXPECT_EQ(at(next, 50, 68), background) << "the new centre, a point of the last ring, is erased";
    EXPECT_EQ(at(next, 49, 66), background) << "the last ring's top row is erased";
    EXPECT_EQ(at(next, 50, 67), white) << "the last centre is a point of the new ring";
    EXPECT_EQ(at(next, 49, 69), white);
}

// The window's frame is painted straight from the drawing, the blocks and
// the labels' copied glyphs, with a painter begun only for the rest; a
// grab paints the same surface with Qt's painter throughout. Frame after
// frame of a game (the blocks, the sprites' steps and turns, bullets, the
// labels' changes) the two show the same pixels.
TEST(qt_window, the_frame_shown_is_the_surface_as_qt_paints_it) {
    // Enemies that choose as a game's do, from a generator of their own.
    struct varied_random final : platform::random_source {
        float next() override {
            state = state * 1103515245U + 12345U;
            return static_cast<float>(state >> 8) / 16777216.0F;
        }
        std::uint32_t state = 7;
    };
    qt_support::test_window window;
    qt_support::assets_program program;
    varied_random random;
    app::game game{window, program, random};
    // Shown without start(): no heartbeat, so no timer of the game's changes
    // the drawing between a frame's paint and the grab it is compared with.
    // A game that ends is played again.
    window.answer_boxes_with(platform::answer_yes, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& surface = window.surface_widget();
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    const auto shown = [&] {
        const QPoint place = surface.mapTo(&window, QPoint());
        return QGuiApplication::primaryScreen()
            ->grabWindow(window.winId(), place.x(), place.y(), surface.width(), surface.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    game.click_hit_point(0);
    settle();
    const std::int16_t keys[] = {32, 39, 39, 32, 40, 40, 40, 32, 37, 37, 38, 32};
    for (int beat = 0; beat < 240; ++beat) {
        if (beat % 4 == 0) game.key_down(keys[(beat / 4) % std::size(keys)], 0);
        game.timer1();
        game.timer2();
        game.timer3();
        game.timer4();
        game.timer5();
        game.timer6();
        settle();
        ASSERT_EQ(shown(), surface.grab().toImage().convertToFormat(QImage::Format_RGB32)) << "beat " << beat;
    }
}

}  // namespace
