#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints each shown window of the running zorblat as the accessibility bus
# (AT-SPI) reads it, one a line: its size (WIDTHxHEIGHT) and its title. On
# Wayland, where a client knows no place on the screen, the size is what it
# knows and what the compositor gave it.
import sys

import pyatspi

for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != "zorblat":
        continue
    for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
        if window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        extents = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(f"{extents.width}x{extents.height} {window.name}")
    sys.exit(0)
sys.exit("zorblat is not on the accessibility bus")
