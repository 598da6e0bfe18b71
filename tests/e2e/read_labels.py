#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the text of every label of the running zorblat, one a line, as the
# desktop's accessibility bus (AT-SPI) reads them: the text each shows (its
# name is what a screen reader says for it).
import pyatspi

from game_window import for_each_game_window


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


def print_labels(frame):
    for text in labels(frame):
        print(text)


for_each_game_window(print_labels)
