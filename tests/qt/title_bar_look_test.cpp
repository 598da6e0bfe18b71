// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own title bar looks as the desktop's: what the desktop asks is
// read from its settings, light or dark, and the title stands where the
// desktop puts it, in the colours chosen.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "platform/qt/desktop_look.h"
#include "platform/qt/own_title_bar.h"
#include "platform/qt/title_bar_style.h"

namespace {

using platform::qt::desktop_kind;
using platform::qt::title_alignment;

// One row gives what the desktop offers and the look that must be read from it. The first fields
// feed the environment built in the loop, and those from kind on are compared with the result.
struct look_case {
    const char* what;
    const char* current_desktop;
    const char* breezerc;    // or null
    // Null means the file is never written, so the row tests a missing file rather than an empty
    // one.
    const char* kdeglobals;  // or null
    const char* gtk_theme;
    // Returned as it stands by the callback, quotes and newline included, so the reader has to
    // cope with both.
    const char* color_scheme;
    desktop_kind kind;
    bool dark;
    title_alignment alignment;
    QColor background;  // invalid: none of the desktop's own
    // Whether the callback must run at all. How many times it runs is not checked.
    bool asks_gsettings;
};

TEST(title_bar_look, the_desktops_settings_are_read_for_its_look) {
    const QColor none;
    // Some rows set a trap. 'prefer-dark' is offered under KDE and with no desktop named, where it
    // must change nothing, and GTK_THEME has to settle the GNOME row without a question to
    // gsettings. The row with 300,x loses its colour but must still keep its right alignment.
    const look_case cases[] = {
        {"GNOME, light", "GNOME", nullptr, nullptr, "", "'default'\n", desktop_kind::gnome, false,
         title_alignment::centre_full_width, none, true},
        {"GNOME, dark", "ubuntu:GNOME", nullptr, nullptr, "", "'prefer-dark'\n", desktop_kind::gnome, true,
         title_alignment::centre_full_width, none, true},
        {"GNOME, dark by GTK_THEME", "GNOME", nullptr, nullptr, "Adwaita:dark", "", desktop_kind::gnome, true,
         title_alignment::centre_full_width, none, false},
        {"KDE with no settings: Breeze's", "KDE", nullptr, nullptr, "", "'prefer-dark'\n", desktop_kind::kde, false,
         title_alignment::centre_full_width, none, false},
        {"KDE, left, Breeze Dark", "KDE", "[Windeco]\nTitleAlignment=AlignLeft\n",
         "[WM]\nactiveBackground=49,54,59\nactiveForeground=252,252,252\n", "", "", desktop_kind::kde, true,
         title_alignment::left, QColor(49, 54, 59), false},
        {"KDE, centred between the buttons, light", "KDE", "[Windeco]\nTitleAlignment=AlignCenter\n",
         "[WM]\nactiveBackground=227,229,231\nactiveForeground=35,38,41\n", "", "", desktop_kind::kde, false,
         title_alignment::centre, QColor(227, 229, 231), false},
        {"KDE, right; a colour that is no colour", "kde", "[Windeco]\nTitleAlignment=AlignRight\n",
         "[WM]\nactiveBackground=300,x\nactiveForeground=1,2,3\n", "", "", desktop_kind::kde, false,
         title_alignment::right, none, false},
        {"weston: no desktop named", "", nullptr, nullptr, "", "'prefer-dark'\n", desktop_kind::other, false,
         title_alignment::centre_full_width, none, false},
    };
    for (const auto& c : cases) {
        // A fresh folder for each row, so that no row reads a breezerc or kdeglobals left by the
        // one before.
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        for (const auto& [name, text] : {std::pair{"breezerc", c.breezerc}, std::pair{"kdeglobals", c.kdeglobals}}) {
            if (!text) continue;
            // The file is closed, and its text flushed, when this object goes at the end of each
            // pass. The look is read only after that loop, so it finds the whole text.
            QFile file(config.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        int asked = 0;
        // The callback stands in for the gsettings query and counts its calls. It holds asked and
        // c by reference, which is sound because both outlive the environment within this pass.
        const platform::qt::desktop_environment environment{c.current_desktop, config.path(), c.gtk_theme, [&] {
                                                                ++asked;
                                                                return QString(c.color_scheme);
                                                            }};
        const auto look = platform::qt::read_desktop_look(environment);
        EXPECT_EQ(look.kind, c.kind) << c.what;
        EXPECT_EQ(look.prefers_dark, c.dark) << c.what;
        EXPECT_EQ(look.alignment, c.alignment) << c.what;
        // A look without a colour becomes an invalid QColor here, which equals the table's none,
        // so one comparison serves both kinds of row.
        EXPECT_EQ(look.title_background.value_or(QColor()), c.background) << c.what;
        EXPECT_EQ(asked > 0, c.asks_gsettings) << c.what << ": gsettings run only where GNOME's setting counts";
    }
}

// Sets the two roles for every colour group, so the result does not depend on whether a window is
// active. The other roles keep their defaults.
QPalette palette_of(const QColor& window, const QColor& text) {
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    return p;
}

TEST(title_bar_look, the_bar_is_as_high_and_as_coloured_as_the_desktop_asks) {
    const QPalette light = palette_of(QColor(239, 239, 239), Qt::black);
    const QPalette dark = palette_of(QColor(40, 40, 40), Qt::white);
    // The two empty braces leave the desktop's own title colours unset, so the style has to find
    // its colours elsewhere.
    platform::qt::desktop_look gnome_dark{desktop_kind::gnome, true, title_alignment::centre_full_width, {}, {}};
    auto s = platform::qt::title_bar_style_for(gnome_dark, light);
    EXPECT_EQ(s.height, 37);
    EXPECT_TRUE(s.bold);
    EXPECT_LT(s.background.lightness(), 80) << "dark though Qt's palette is light";
    EXPECT_GT(s.text.lightness(), 200);

    s = platform::qt::title_bar_style_for({desktop_kind::gnome, false, title_alignment::centre_full_width, {}, {}},
                                          light);
    EXPECT_GT(s.background.lightness(), 180) << "light, a shade apart from the window";
    EXPECT_NE(s.background, light.color(QPalette::Window));
    EXPECT_EQ(s.text, QColor(Qt::black));

    // For a desktop of another kind the dark palette is passed in, and the bar must follow it: the
    // window's lightness of 40 lies well under the bound of 100.
    s = platform::qt::title_bar_style_for({desktop_kind::other, true, title_alignment::centre_full_width, {}, {}},
                                          dark);
    EXPECT_LT(s.background.lightness(), 100) << "the palette's own dark";
    EXPECT_EQ(s.text, QColor(Qt::white));

    const platform::qt::desktop_look kde{desktop_kind::kde, true, title_alignment::left, QColor(49, 54, 59),
                                         QColor(252, 252, 252)};
    // The light palette is passed on purpose: had the style taken its colours from there, the
    // exact comparisons below would fail.
    s = platform::qt::title_bar_style_for(kde, light);
    EXPECT_EQ(s.height, 30);
    EXPECT_FALSE(s.bold);
    EXPECT_EQ(s.alignment, title_alignment::left);
    EXPECT_EQ(s.background, QColor(49, 54, 59)) << "KDE's own colours";
    EXPECT_EQ(s.text, QColor(252, 252, 252));
}

// The columns of the bar's image where the title is drawn: from the first
// to the last that differs from the background, left of the close button.
std::pair<int, int> title_columns(const QImage& image, const QColor& background, int close_left) {
    // Both stay -1 when no column differs, which the caller checks before it uses them.
    int first = -1;
    int last = -1;
    for (int x = 0; x < close_left; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != background) {
                // The first is set once, while the last moves on with each differing column, so
                // gaps between letters do no harm: differing columns 10, 11 and 14 give {10, 14}.
                if (first < 0) first = x;
                last = x;
                // One differing pixel settles the column.
                break;
            }
        }
    }
    return {first, last};
}

TEST(title_bar_look, the_title_stands_where_the_desktop_puts_it) {
    struct place_case {
        title_alignment alignment;
        const char* what;
    };
    const place_case cases[] = {{title_alignment::left, "left"},
                                {title_alignment::centre, "centred between the edge and the button"},
                                {title_alignment::centre_full_width, "centred on the whole bar"},
                                {title_alignment::right, "right"}};
    for (const auto& c : cases) {
        QWidget window;
        window.setWindowTitle("zorblat");
        window.resize(400, 100);
        platform::qt::title_bar_style style;
        style.alignment = c.alignment;
        style.background = QColor(49, 54, 59);
        style.text = QColor(252, 252, 252);
        auto* bar = new platform::qt::own_title_bar(window, style);
        window.show();
        // Runs the event loop for a moment so that the window is shown and laid out before the bar
        // is measured.
        QTest::qWait(20);
        ASSERT_EQ(bar->width(), 400);
        EXPECT_EQ(bar->height(), style.height);
        const QImage image = bar->grab().toImage();
        // This corner lies left of even a left-aligned title, which starts at about 8. It also
        // proves that the image holds the exact background colour, on which title_columns relies.
        EXPECT_EQ(image.pixelColor(2, 2), style.background) << c.what;
        // A widget coordinate used as an image column, which holds while one image pixel is one
        // widget unit.
        const int close_left = bar->close_button().x();
        const auto [first, last] = title_columns(image, style.background, close_left);
        ASSERT_GE(first, 0) << c.what << ": a title drawn";
        const int middle = (first + last) / 2;
        switch (c.alignment) {
            case title_alignment::left: EXPECT_NEAR(first, 8, 3) << c.what; break;
            // The scan stops before close_left, so the last column is at most close_left - 1 and
            // the tolerance only allows a gap of up to 4.
            case title_alignment::right: EXPECT_NEAR(last, close_left, 4) << c.what; break;
            // The middle of the space from the margin of 8 to the button. With a button at 370
            // that is 189, far enough from the 200 of the full-width case for a tolerance of 3 to
            // tell them apart.
            case title_alignment::centre: EXPECT_NEAR(middle, (8 + close_left) / 2, 3) << c.what; break;
            // Half of the width of 400 asserted above.
            case title_alignment::centre_full_width: EXPECT_NEAR(middle, 200, 3) << c.what; break;
        }
    }
}

}  // namespace
