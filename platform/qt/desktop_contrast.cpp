// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/desktop_contrast.h"

#include <QProcess>

namespace platform::qt {

// Either source is enough: a theme name containing HighContrast in any letter case, or gsettings
// printing true.
bool asks_high_contrast(const QString& gtk_theme, const QString& gnome_high_contrast) {
    return gtk_theme.contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive) ||
           gnome_high_contrast.trimmed() == QStringLiteral("true");
}

bool desktop_wants_high_contrast() {
    static const bool wants = [] {
        // Bounded, in case gsettings hangs on a settings daemon.
        QProcess gsettings;
        gsettings.start(QStringLiteral("gsettings"),
                        {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                         QStringLiteral("high-contrast")});
        QString answer;
        // False on a timeout and also when gsettings cannot be started; the answer then stays
        // empty and GTK_THEME alone decides.
        if (gsettings.waitForFinished(1000)) {
            answer = QString::fromUtf8(gsettings.readAllStandardOutput());
        } else {
            gsettings.kill();
            gsettings.waitForFinished(100);
        }
        return asks_high_contrast(qEnvironmentVariable("GTK_THEME"), answer);
    }();
    // Kept for the life of the process, so a setting changed later is not noticed.
    return wants;
}

}  // namespace platform::qt
