# SPDX-License-Identifier: GPL-3.0-or-later
# The running zorblat's game window on the desktop's accessibility bus
# (AT-SPI), for the scripts that read it.
import re
import sys

import pyatspi

# The game's name, and a slower pace in brackets after it where one was kept.
_game_title = re.compile(r"zorblat( \(.*\))?")


def is_game_title(name):
    return _game_title.fullmatch(name or "") is not None


def for_each_game_window(visit):
    """Calls visit on each top-level window titled zorblat of the running
    game, then ends the script; fails it where the game is not on the bus."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "zorblat":
            for frame in (app.getChildAtIndex(i) for i in range(app.childCount)):
                if is_game_title(frame.name):
                    visit(frame)
            sys.exit(0)
    sys.exit("zorblat is not on the accessibility bus")
