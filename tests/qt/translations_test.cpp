// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the game ships, on the real window: its catalogue is found
// and used, every menu keeps its access keys apart, and nothing a player
// reads is cut: the menu bar shows every menu, Help's and About's lines stay
// inside their windows of fixed size, the arena's words inside the arena,
// and the box shows its whole question and answers.

#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/layout.h"
#include "platform/common/translation.h"
#include "platform/qt/catalogue.h"
#include "platform/qt/drawing_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/player_languages.h"
#include "tests/qt/qt_support.h"

namespace {

// "" is the game's own English.
constexpr const char* languages[] = {"", "de", "fr", "es", "it", "pt_BR", "pl", "nl", "ru", "ja", "zh_CN"};

// Runs each test once per language code. The catalogue goes in before the body builds its window,
// so the texts are already translated when they are made; a failed assertion in SetUp skips the
// body.
class translations : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (*GetParam()) {
            ASSERT_EQ(platform::qt::use_catalogue(ZORBLAT_CATALOGUES, {GetParam()}), GetParam())
                << "no catalogue found for " << GetParam();
        }
    }
    void TearDown() override {
        // findChildren returns a list of its own, so deleting a translator, which also takes it
        // out of qApp's children, does not upset the loop.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        platform::translate_with(nullptr);
    }
};

// The lower-cased character after the first single '&', or a null QChar if there is none. Lower
// case makes "&Game" and "&game" count as the same key.
QChar access_key(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
            // A doubled '&' is a literal ampersand, so both are stepped over: in "R&&D" the second
            // one would otherwise mark 'd'.
            ++i;
        }
    }
    return {};
}

// No access key, or that one.
bool marks_only(const QString& text, QChar key) {
    // The marked key comes back in lower case, so the key passed in must be lower case too.
    const QChar marked = access_key(text);
    return marked.isNull() || marked == key;
}

// The set lives for one call, so a key may recur in different menus but not within one.
// Expectations, not assertions, let one run report every clash.
void expect_keys_apart(const QList<QAction*>& actions, const std::string& where) {
    std::set<char16_t> keys;
    for (const QAction* a : actions) {
        const QChar key = access_key(a->text());
        if (key.isNull()) continue;
        EXPECT_TRUE(keys.insert(key.unicode()).second)
            << where << ": " << a->text().toStdString() << " takes an access key already taken";
    }
}

// Whole and inside the widget that holds it: the ink of its text, where the
// label's alignment puts it, within the holder, and so not cut by the window.
void expect_inside(const QLabel& label, const QWidget& holder, const std::string& where) {
    const QString text = label.text();
    if (text.trimmed().isEmpty()) return;
    const QFontMetrics metrics = label.fontMetrics();
    // Negative when the text is wider than its label: 120 pixels of text in a label of 100 give
    // -20, so the ink starts 20 to the left if right-aligned, 10 if centred, and otherwise runs 20
    // over on the right.
    const int slack = label.width() - metrics.horizontalAdvance(text);
    const int offset = label.alignment() & Qt::AlignRight     ? slack
                       : label.alignment() & Qt::AlignHCenter ? slack / 2
                                                              : 0;
    // boundingRect measures from the baseline, with y negative above it; adding the ascent counts
    // from the top of the line instead. The text is taken as one line at the label's top.
    const QRect ink = metrics.boundingRect(text).translated(offset, metrics.ascent());
    // mapTo needs the holder to be an ancestor of the label.
    const QRect in_holder(label.mapTo(&holder, ink.topLeft()), ink.size());
    EXPECT_TRUE(holder.rect().contains(in_holder))
        << where << ": \"" << text.toStdString() << "\" inks " << in_holder.x() << ".." << in_holder.right() << ", "
        << in_holder.y() << ".." << in_holder.bottom() << " of " << holder.width() << "x" << holder.height();
}

// Of the children of one kind (findChildren alone takes any widget for a class without a meta-object of its own).
template <typename T>
std::vector<T*> all_of(const QObject& parent) {
    std::vector<T*> found;
    for (QObject* o : parent.findChildren<QObject*>()) {
        if (auto* t = dynamic_cast<T*>(o)) found.push_back(t);
    }
    return found;
}

TEST_P(translations, every_menu_keeps_its_access_keys_apart_and_the_bar_shows_every_menu) {
    qt_support::qt_game g;
    g.window.start();
    QMenuBar* bar = g.window.menuBar();
    expect_keys_apart(bar->actions(), "the menu bar");
    for (QMenu* menu : g.window.findChildren<QMenu*>()) expect_keys_apart(menu->actions(), menu->title().toStdString());
    // Lets the event loop run, so that the bar is laid out before its geometry is read.
    QTest::qWait(20);
    for (QAction* a : bar->actions()) {
        const QRect place = bar->actionGeometry(a);
        EXPECT_FALSE(place.isEmpty()) << a->text().toStdString() << " is not on the bar";
        EXPECT_LE(place.right(), bar->width()) << a->text().toStdString() << " goes past the bar";
    }
    if (*GetParam()) {
        // Only the first title is compared, so every translation has to word it differently from
        // the English.
        EXPECT_NE(bar->actions().front()->text(), QStringLiteral("&Game")) << "the catalogue is not used";
    }
}

TEST_P(translations, help_about_and_the_arena_show_every_line_whole) {
    qt_support::qt_game g;
    g.window.start();
    // The lookup uses the same English words in every language, whatever the menu shows.
    g.window.find_action("This game.")->trigger();
    g.window.find_action("About.")->trigger();
    QTest::qWait(20);
    int windows = 0;
    for (auto* form : all_of<platform::qt::form_window>(g.window)) {
        ++windows;
        const std::string name = form->windowTitle().toStdString();
        for (auto* label : all_of<platform::qt::label_widget>(*form)) {
            expect_inside(*label, *label->parentWidget(), name);
        }
    }
    // Without this count the loop would pass even if it found no window to check.
    EXPECT_EQ(windows, 2);
    QWidget& arena = g.window.surface_widget();
    for (auto* label : all_of<platform::qt::label_widget>(arena)) expect_inside(*label, arena, "the arena");
}

TEST_P(translations, the_box_shows_its_whole_question_and_answers) {
    qt_support::test_window w;
    w.start();
    bool seen = false;
    // ask_yes_no does not return until the box is answered, so the checks are queued beforehand
    // and run while it is open. The locals they capture outlive the call.
    QTimer::singleShot(100, &w, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible()) continue;
            seen = true;
            for (auto* label : box->findChildren<QLabel*>()) {
                if (label->isVisible()) expect_inside(*label, *box, "the box");
            }
            // The box answers Y and N (platform/common/box_rule): a button marks no other key.
            const QList<QAbstractButton*> answers = box->buttons();
            // Relies on the order of the buttons: Yes first, No last.
            EXPECT_TRUE(marks_only(answers.front()->text(), QLatin1Char('y'))) << answers.front()->text().toStdString();
            EXPECT_TRUE(marks_only(answers.back()->text(), QLatin1Char('n'))) << answers.back()->text().toStdString();
            for (auto* button : box->findChildren<QPushButton*>()) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString() << " is cut";
            }
            if (*GetParam()) {
                EXPECT_NE(box->text(), QStringLiteral("Do you want to play again?"));
            }
            // Comes after the checks because it closes the box and lets ask_yes_no return.
            box->buttons().back()->click();
        }
    });
    w.ask_yes_no("Do you want to play again?", " [YOU WON!] ", "");
    EXPECT_TRUE(seen);
}

// One environment and the languages it should give, most wanted first. A null pointer is an unset
// variable, an empty list plain English.
struct environment_case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* language;
    std::vector<std::string> wanted;
};

// As gettext reads the environment: C and POSIX are English whatever LANGUAGE says.
TEST(player_languages, follow_gettexts_reading_of_the_environment) {
    // In the last row LC_ALL beats LC_MESSAGES, LANGUAGE goes ahead of both with its C dropped,
    // and the locale follows without its codeset: pl, nl, pt_BR.
    const environment_case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {}},
        {nullptr, nullptr, "C.UTF-8", "de", {}},
        {"POSIX", nullptr, "de_DE.UTF-8", "de", {}},
        {nullptr, nullptr, "ja_JP.UTF-8", nullptr, {"ja_JP"}},
        {nullptr, nullptr, "en_GB.UTF-8", "de", {"de", "en_GB"}},
        {nullptr, "fr_FR.UTF-8@euro", "de_DE.UTF-8", nullptr, {"fr_FR"}},
        {"pt_BR.UTF-8", "fr_FR.UTF-8", nullptr, "pl:C:nl", {"pl", "nl", "pt_BR"}},
    };
    for (const environment_case& c : cases) {
        // Answers from the case alone, so the machine's real environment cannot sway the result.
        const auto variable = [&c](const char* name) -> const char* {
            const std::string n = name;
            return n == "LC_ALL"        ? c.lc_all
                   : n == "LC_MESSAGES" ? c.lc_messages
                   : n == "LANG"        ? c.lang
                   : n == "LANGUAGE"    ? c.language
                                        : nullptr;
        };
        EXPECT_EQ(platform::qt::player_languages(variable), c.wanted)
            << (c.lang ? c.lang : "-") << " LANGUAGE=" << (c.language ? c.language : "-");
    }
    // The regional name comes before the bare language, so de_AT can fall back on de.
    EXPECT_EQ(platform::qt::catalogue_names("de_AT"), (std::vector<std::string>{"de_AT", "de"}));
}

INSTANTIATE_TEST_SUITE_P(every_language, translations, testing::ValuesIn(languages),
                         [](const testing::TestParamInfo<const char*>& language) {
                             // A test name may not have an empty suffix, so the empty code is
                             // shown as "en".
                             return std::string(*language.param ? language.param : "en");
                         });

}  // namespace
