#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the accessible action of a menu item of the running zorblat, named by
# its path of captions without their access-key marks: Game New Hitpoint 1.
import sys

import pyatspi

from game_window import is_game_title


def find(node, names):
    if not names:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.name.replace("&", "") == names[0]:
            return find(child, names[1:])
    # Menu bars and menus may stand between the frame and the items.
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.getRoleName() in ("menu bar", "popup menu", "filler"):
            found = find(child, names)
            if found is not None:
                return found
    return None


for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "zorblat":
        for frame in (app.getChildAtIndex(i) for i in range(app.childCount)):
            if not is_game_title(frame.name):
                continue
            item = find(frame, sys.argv[1:])
            if item is None:
                sys.exit("no menu item " + " > ".join(sys.argv[1:]))
            item.queryAction().doAction(0)
            sys.exit(0)
sys.exit("zorblat is not on the accessibility bus")
