// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game's own title bar looks on a desktop: as high as the desktop's
// own bars, the title where the desktop puts it, in its colours, light or
// dark as it asks.
//   GNOME: 37 px, the title bold and centred on the whole bar. GNOME's bars
//   are 35-47 px, the high ones header bars that hold buttons and menus; a
//   bar that holds only a title and a close button, as GTK's title bar of a
//   window without a header bar does, stands at the low end, and leaves the
//   small Help and About windows most of their height.
//   KDE: 30 px, Breeze's with its default font; the title in regular weight
//   where the player's TitleAlignment puts it; kdeglobals' title colours.
//   Others (weston): 30 px, the title bold and centred.
// The colours are the palette's (the window's, a shade apart) unless the
// desktop gives its own, or asks for dark while the palette Qt chose is light.

#include <QColor>
#include <QPalette>

#include "platform/qt/desktop_look.h"

namespace platform::qt {

struct title_bar_style {
    int height = 30;  // pixels, as the bar's other sizes
    int close_size = 22;
    title_alignment alignment = title_alignment::centre_full_width;
    bool bold = true;
    QColor background;
    QColor text;
};

title_bar_style title_bar_style_for(const desktop_look& look, const QPalette& palette);

}  // namespace platform::qt
