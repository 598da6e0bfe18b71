// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player's desktop asks of a window's title bar, read once, as the
// first window that draws its own bar is made: which desktop it is (from
// XDG_CURRENT_DESKTOP), whether it asks for dark colours, KDE's title
// alignment (Breeze's, in breezerc) and KDE's title-bar colours (kdeglobals'
// [WM]). Qt 6.4 follows none of these on Wayland unless KDE's own platform
// theme runs (KDE_SESSION_VERSION set), and only that one for KDE's colours.

#include <functional>
#include <optional>

#include <QColor>
#include <QString>

namespace platform::qt {

enum class desktop_kind { gnome, kde, other };
// Where the title stands: KDE's four choices; GNOME's and others' bars
// centre it on the bar's whole width.
enum class title_alignment { left, centre, centre_full_width, right };

struct desktop_look {
    desktop_kind kind = desktop_kind::other;
    bool prefers_dark = false;
    title_alignment alignment = title_alignment::centre_full_width;
    std::optional<QColor> title_background;  // the desktop's own, where it says
    std::optional<QColor> title_text;
};

// What the look is read from; each is asked for only where the desktop is
// one that has it.
struct desktop_environment {
    QString current_desktop;  // XDG_CURRENT_DESKTOP, e.g. "ubuntu:GNOME"
    QString config_home;      // where breezerc and kdeglobals stand
    QString gtk_theme;        // GTK_THEME, e.g. "Adwaita:dark"
    // GNOME's color-scheme setting as gsettings prints it ('prefer-dark').
    std::function<QString()> gnome_color_scheme;
};

desktop_look read_desktop_look(const desktop_environment& environment);

// This desktop's look, read the first time it is asked for (one gsettings
// run on GNOME, two small files on KDE) and kept.
const desktop_look& this_desktop_look();

}  // namespace platform::qt
