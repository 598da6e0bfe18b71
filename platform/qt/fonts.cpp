// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/fonts.h"

#include <cmath>

#include <QFontDatabase>
#include <QStringList>

namespace platform::qt {

namespace {

// The families asked for that this machine has, in their order. Qt asks
// fontconfig to resolve a family it does not have as an alias before it
// tries the next one, a match that costs a millisecond or two per font
// before the window can show; a family it has is found by name. Each is
// looked up by its name (a family has styles only if installed): the list
// of every family, sorted and built as strings, would cost more than all
// the lookups together on a desktop with many fonts.
QStringList installed(const QStringList& families) {
    QStringList kept;
    for (const QString& f : families) {
        if (!QFontDatabase::styles(f).isEmpty()) kept.append(f);
    }
    return kept.isEmpty() ? families : kept;
}

}  // namespace

QFont font_for(const font_choice& design) {
    QFont font;
    QStringList families;
    for (const std::string& family : design.families) families.append(QString::fromStdString(family));
    font.setFamilies(installed(families));
    // Never Fantasy: that picks a dingbat font.
    font.setStyleHint(design.fixed_pitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0F / 72.0F)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    // The game's texts are Latin, which every face in the list has: a font
    // that may merge in glyphs from others first asks fontconfig for every
    // face that could stand in for it, sorted, before it draws anything.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace platform::qt
