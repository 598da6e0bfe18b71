// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/font_table.h"

#include <cmath>

#include <QFontDatabase>
#include <QStringList>

namespace platform::qt {

namespace {

bool is_monospaced(const std::string& family) { return family == "Lucida Console" || family == "Terminal"; }

// The families asked for that this machine has, in their order. Qt asks
// fontconfig to resolve a family it does not have as an alias before it
// tries the next one, a match that costs a millisecond or two per font
// before the window can show; a family it has is found by name.
QStringList installed(const QStringList& families) {
    static const QStringList have = QFontDatabase::families();
    QStringList kept;
    for (const QString& f : families) {
        if (have.contains(f, Qt::CaseInsensitive)) kept.append(f);
    }
    return kept.isEmpty() ? families : kept;
}

}  // namespace

QFont font_for(const font_choice& design) {
    QFont font;
    const QString family = QString::fromStdString(design.family);
    if (is_monospaced(design.family)) {
        font.setFamilies(installed({family, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}));
        font.setStyleHint(QFont::TypeWriter);
    } else {
        // Liberation Sans first: it has the metrics of the narrow Windows faces
        // the texts were sized for, where DejaVu Sans would overflow the help window.
        font.setFamilies(installed({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}));
        font.setStyleHint(QFont::SansSerif);  // never Fantasy: that picks a dingbat font
    }
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0F / 72.0F)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

}  // namespace platform::qt
