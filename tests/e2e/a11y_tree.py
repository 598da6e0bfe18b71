#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the running zorblat's window as the accessibility bus (AT-SPI) shows
# it to a screen reader, one object a line, depth first:
#     role|name|text|states[|labelled by NAME]
# text is what the object shows where it offers one (a label's caption);
# states are those a screen reader says of an item: checkable (which Qt 6.4
# does not pass on), checked,
# expandable, collapsed, expanded.
import pyatspi

from game_window import for_each_game_window

SAID = [pyatspi.STATE_CHECKABLE, pyatspi.STATE_CHECKED, pyatspi.STATE_EXPANDABLE, pyatspi.STATE_COLLAPSED,
        pyatspi.STATE_EXPANDED]


def shown(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def walk(node):
    try:
        states = node.getState()
        said = " ".join(pyatspi.stateToString(s) for s in SAID if states.contains(s))
        line = [node.getRoleName(), node.name, shown(node), said]
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                line.append("labelled by " + relation.getTarget(0).name)
        print("|".join(line))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i))
    except Exception:
        return


for_each_game_window(walk)
