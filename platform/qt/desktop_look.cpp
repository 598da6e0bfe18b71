// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/desktop_look.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStringList>

namespace platform::qt {

namespace {

// Works out the title bar's look from a desktop_environment: read_desktop_look picks the branch by
// desktop name, KDE before GNOME, and consults only that branch's sources. this_desktop_look fills
// the environment from the process's variables and keeps the one result, so later changes on the
// desktop do not show.
bool names(const QString& current_desktop, const char* name) {
    // Whole parts are compared: "ubuntu:GNOME" names GNOME, while a part such as "GNOME-Classic"
    // alone does not.
    const QStringList parts = current_desktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(), [name](const QString& part) {
        return part.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    });
}

// A KDE colour: "R,G,B", which QSettings reads as a list of three.
std::optional<QColor> kde_colour(const QVariant& value) {
    const QStringList parts = value.toStringList();
    // A missing key gives an empty list and so no colour; parts after the third are ignored.
    if (parts.size() < 3) return std::nullopt;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = parts[i].trimmed().toInt(&ok);
        // One bad part rejects the whole colour; nothing is clamped into range.
        if (!ok || rgb[i] < 0 || rgb[i] > 255) return std::nullopt;
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

title_alignment breeze_alignment(const QString& setting) {
    if (setting == QLatin1String("AlignLeft")) return title_alignment::left;
    if (setting == QLatin1String("AlignCenter")) return title_alignment::centre;
    if (setting == QLatin1String("AlignRight")) return title_alignment::right;
    return title_alignment::centre_full_width;  // Breeze's default, and any other word
}

}  // namespace

desktop_look read_desktop_look(const desktop_environment& environment) {
    desktop_look look;
    if (names(environment.current_desktop, "KDE")) {
        look.kind = desktop_kind::kde;
        const QDir config(environment.config_home);
        const QSettings breeze(config.filePath(QStringLiteral("breezerc")), QSettings::IniFormat);
        // Without a breezerc the value is an empty string, which breeze_alignment turns into
        // centre_full_width.
        look.alignment = breeze_alignment(breeze.value(QStringLiteral("Windeco/TitleAlignment")).toString());
        const QSettings globals(config.filePath(QStringLiteral("kdeglobals")), QSettings::IniFormat);
        look.title_background = kde_colour(globals.value(QStringLiteral("WM/activeBackground")));
        look.title_text = kde_colour(globals.value(QStringLiteral("WM/activeForeground")));
        // Lightness is the mean of the largest and smallest channel: 49,54,59 gives 54, which is
        // dark. With no background colour, prefers_dark stays false.
        if (look.title_background) look.prefers_dark = look.title_background->lightness() < 128;
    } else if (names(environment.current_desktop, "GNOME")) {
        look.kind = desktop_kind::gnome;
        // The theme is tested first, so a ":dark" one spares the gsettings run. The setting is
        // searched with contains because gsettings prints it in quotes with a newline.
        look.prefers_dark =
            environment.gtk_theme.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive) ||
            (environment.gnome_color_scheme && environment.gnome_color_scheme().contains(QLatin1String("prefer-dark")));
    } else {
        look.prefers_dark = environment.gtk_theme.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive);
    }
    return look;
}

const desktop_look& this_desktop_look() {
    static const desktop_look look = [] {
        desktop_environment environment;
        environment.current_desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
        environment.config_home = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (environment.config_home.isEmpty()) environment.config_home = QDir::homePath() + QStringLiteral("/.config");
        environment.gtk_theme = qEnvironmentVariable("GTK_THEME");
        // Only stored here: the process starts when the GNOME branch calls it.
        environment.gnome_color_scheme = [] {
            // gsettings reads the setting from its file: a few milliseconds,
            // once. Bounded, in case it hangs on a settings daemon.
            QProcess gsettings;
            gsettings.start(
                QStringLiteral("gsettings"),
                {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")});
            // Also false when gsettings cannot be started. The empty string returned then does not
            // ask for dark.
            if (!gsettings.waitForFinished(1000)) {
                gsettings.kill();
                gsettings.waitForFinished(100);
                return QString();
            }
            return QString::fromUtf8(gsettings.readAllStandardOutput());
        };
        return read_desktop_look(environment);
    }();
    return look;
}

}  // namespace platform::qt
