// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the desktop asks programs for high contrast: GNOME's
// accessibility setting (org.gnome.desktop.a11y.interface high-contrast),
// or a high-contrast GTK theme named in GTK_THEME, as GTK programs follow it.

#include <QString>

namespace platform::qt {

// From what the desktop says: GTK_THEME's value and gsettings' answer ("true\n").
bool asks_high_contrast(const QString& gtk_theme, const QString& gnome_high_contrast);
// This desktop's, read once.
bool desktop_wants_high_contrast();

}  // namespace platform::qt
