#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens on the accessibility bus and prints what the running zorblat sends
# there, one event a line, until a shown line holds UNTIL or SECONDS have passed:
#     shown ROLE NAME     an object shows: a notification is what Orca speaks
#     named ROLE NAME     an object's name changed
# A notification is named before it is shown again: stopping on its name
# would leave its showing, which comes after, unheard.
# It prints "listening" first, once it hears the bus.
import sys

import pyatspi
from gi.repository import GLib

seconds = float(sys.argv[1])
until = sys.argv[2] if len(sys.argv) > 2 else None


def on_event(event):
    try:
        source = event.source
        if source.getApplication().name != "zorblat":
            return
        if event.type.startswith("object:state-changed:showing"):
            if not event.detail1:
                return
            kind = "shown"
        else:
            kind = "named"
        line = " ".join([kind, source.getRoleName(), source.name])
        print(line, flush=True)
        if until is not None and kind == "shown" and until in line:
            pyatspi.Registry.stop()
    except Exception:
        return


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                       "object:property-change:accessible-name")
GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
print("listening", flush=True)
pyatspi.Registry.start()
