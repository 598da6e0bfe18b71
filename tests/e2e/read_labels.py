#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the text of every label of the running zorblat, one a line, as the
# desktop's accessibility bus (AT-SPI) reads them: the text each shows (its
# name is what a screen reader says for it).
import sys

import pyatspi


def shown(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return node.name


def labels(node):
    try:
        if node.getRoleName() == "label":
            yield shown(node)
        for i in range(node.childCount):
            yield from labels(node.getChildAtIndex(i))
    except Exception:
        return


for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "zorblat":
        for frame in (app.getChildAtIndex(i) for i in range(app.childCount)):
            if frame.name == "zorblat":
                for text in labels(frame):
                    print(text)
        sys.exit(0)
sys.exit("zorblat is not on the accessibility bus")
