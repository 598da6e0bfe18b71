#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Destroys an X window from another client, as a hostile or broken program
# may: destroy_window.py WINDOW-ID (decimal).
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
x11.XDestroyWindow(ctypes.c_void_p(display), ctypes.c_ulong(int(sys.argv[1])))
x11.XSync(ctypes.c_void_p(display), 0)
x11.XCloseDisplay(ctypes.c_void_p(display))
