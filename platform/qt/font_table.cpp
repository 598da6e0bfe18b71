#include "platform/qt/font_table.h"

#include <cmath>

#include <QStringList>

namespace platform::qt {

namespace {

bool is_monospaced(const std::string& family) { return family == "Lucida Console" || family == "Terminal"; }

}  // namespace

QFont font_for(const font_spec& spec) {
    QFont font;
    const QString family = QString::fromStdString(spec.family);
    if (is_monospaced(spec.family)) {
        font.setFamilies({family, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
        font.setStyleHint(QFont::TypeWriter);
    } else {
        // Liberation Sans first: it has the metrics of the narrow Windows faces
        // the texts were sized for, where DejaVu Sans would overflow the help window.
        font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);  // never Fantasy: that picks a dingbat font
    }
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0F / 72.0F)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

}  // namespace platform::qt
