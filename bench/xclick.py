#!/usr/bin/env python3
"""Clicks at once, for the sound bench: reads "X Y" lines (screen pixels) and presses and releases
the left button there through the XTEST extension, printing the wall-clock time at which each press
was handed to the X server. Starting xdotool for every click would put its start-up, which varies
by 100 ms and more on a loaded machine, between the recorded time and the click."""
import ctypes
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtest = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("xclick: no X display")
for line in sys.stdin:
    x, y = (int(v) for v in line.split())
    xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XSync(display, 0)
    xtest.XTestFakeButtonEvent(display, 1, 1, 0)
    x11.XSync(display, 0)
    pressed = time.time()
    xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)
    print(f"{pressed:.6f}", flush=True)
