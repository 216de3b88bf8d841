#!/usr/bin/env python3
"""Frame times of a window, seen from outside the program: the X server's DAMAGE extension reports
every drawing the program puts on its window, stamped with the server's own millisecond clock, so
nothing in the program is asked or changed and the watcher's own delays do not count.

  frame_times.py watch WINDOW ticks|presses SECONDS  >> SAMPLES
    Watches for SECONDS, or until it gets SIGUSR1.
    ticks:   a game that draws on every tick of its timer (KAVUL); an arrow key now and then sets
             it moving. Prints "gap MS" for every interval between two frames.
    presses: a game that draws only when played (DROM, QUARN, LOPRA); waits until the board has
             drawn nothing for a while (so that the program is idle, not amid an animation),
             then presses: an arrow key (the keyboard cursor moves) or a left click at a random
             point of the board (an animation). Prints "answer MS" from each press to the first
             frame after it, and "gap MS" for the intervals between the frames that answer one
             press, the planned pauses of the animation included; "unanswered 0" for a press
             that drew nothing within a second.
  frame_times.py summary SAMPLES...
    Percentiles and maxima of the samples, one line per file.

A frame is the drawing the program hands over at one moment: damage reports less than 2 ms apart
belong to one frame (a move redraws several parts of the board). Only drawing on the play area
counts: the tool bar's time bar redraws every half second while a board is played, animation or
not."""
import ctypes
import random
import select
import signal
import sys
import time

FRAME_JOIN_MS = 2
QUIET_MS = 300  # longer than any pause inside an animation (DROM's flash is 200 ms)
ANSWER_LIMIT_MS = 1000  # a press that hit nothing to play draws nothing
PLAY_AREA = (33, 366)  # window pixels: the play area's top and bottom, under the tool bar
BOARD = (0, 33, 400, 366)  # where to click: left, top, right, bottom (the game's panel is right of it)

Window = ctypes.c_ulong


class DamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class PropertyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("atom", ctypes.c_ulong),
                ("time", ctypes.c_ulong), ("state", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", DamageNotifyEvent), ("property", PropertyEvent),
                ("pad", ctypes.c_long * 24)]


PROPERTY_NOTIFY = 28
PROPERTY_CHANGE_MASK = 1 << 22
PROP_MODE_REPLACE = 0
XA_INTEGER = 19
DAMAGE_REPORT_RAW_RECTANGLES = 0


class Server:
    def __init__(self):
        self.x11 = x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = xtest = ctypes.CDLL("libXtst.so.6")
        self.xdamage = xdamage = ctypes.CDLL("libXdamage.so.1")
        p, u, i = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
        x11.XOpenDisplay.restype = p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = Window
        x11.XDefaultRootWindow.argtypes = [p]
        x11.XCreateSimpleWindow.restype = Window
        x11.XCreateSimpleWindow.argtypes = [p, Window, i, i, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, u, u]
        x11.XSelectInput.argtypes = [p, Window, ctypes.c_long]
        x11.XInternAtom.restype = u
        x11.XInternAtom.argtypes = [p, ctypes.c_char_p, i]
        x11.XChangeProperty.argtypes = [p, Window, u, u, i, i, ctypes.c_char_p, i]
        x11.XConnectionNumber.argtypes = [p]
        x11.XPending.argtypes = [p]
        x11.XNextEvent.argtypes = [p, ctypes.POINTER(XEvent)]
        x11.XFlush.argtypes = [p]
        x11.XSync.argtypes = [p, i]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [p, u]
        x11.XStringToKeysym.restype = u
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XTranslateCoordinates.argtypes = [p, Window, Window, i, i, ctypes.POINTER(i), ctypes.POINTER(i),
                                              ctypes.POINTER(Window)]
        xtest.XTestFakeMotionEvent.argtypes = [p, i, i, i, u]
        xtest.XTestFakeButtonEvent.argtypes = [p, ctypes.c_uint, i, u]
        xtest.XTestFakeKeyEvent.argtypes = [p, ctypes.c_uint, i, u]
        xdamage.XDamageQueryExtension.argtypes = [p, ctypes.POINTER(i), ctypes.POINTER(i)]
        xdamage.XDamageCreate.restype = u
        xdamage.XDamageCreate.argtypes = [p, Window, i]

        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("frame_times: no X display")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not xdamage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            sys.exit("frame_times: the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        # The server's clock at a moment of our choosing: a property change on a window of our
        # own comes back stamped with it.
        root = x11.XDefaultRootWindow(self.display)
        self.clock_window = x11.XCreateSimpleWindow(self.display, root, 0, 0, 1, 1, 0, 0, 0)
        x11.XSelectInput(self.display, self.clock_window, PROPERTY_CHANGE_MASK)
        self.clock_atom = x11.XInternAtom(self.display, b"FRAME_TIMES_CLOCK", 0)
        self.root = root
        self.frames = []  # server milliseconds of each frame, in order
        self.clock = None

    def watch(self, window):
        self.window = window
        self.xdamage.XDamageCreate(self.display, window, DAMAGE_REPORT_RAW_RECTANGLES)
        self.x11.XSync(self.display, 0)

    def stamp(self):
        """The server's time now: queued behind whatever we sent before, so it is the time the
        server handled that."""
        self.clock = None
        self.x11.XChangeProperty(self.display, self.clock_window, self.clock_atom, XA_INTEGER, 32,
                                 PROP_MODE_REPLACE, b"\0\0\0\0", 1)
        self.x11.XFlush(self.display)
        while self.clock is None:
            self.pump(0.05)
        return self.clock

    def pump(self, seconds):
        """Reads what the server sent, waiting up to `seconds` for the first of it."""
        fd = self.x11.XConnectionNumber(self.display)
        if not self.x11.XPending(self.display):
            select.select([fd], [], [], seconds)
        event = XEvent()
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(event))
            if event.type == self.damage_notify and self.on_play_area(event.damage):
                t = event.damage.timestamp
                if not self.frames or t - self.frames[-1] >= FRAME_JOIN_MS:
                    self.frames.append(t)
            elif event.type == PROPERTY_NOTIFY and event.property.window == self.clock_window:
                self.clock = event.property.time

    @staticmethod
    def on_play_area(damage):
        # The score's time bar redraws every half second while a board is played.
        return damage.y < PLAY_AREA[1] and damage.y + damage.height > PLAY_AREA[0]

    def key(self, name):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)

    def click(self, x, y):
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), Window()
        self.x11.XTranslateCoordinates(self.display, self.window, self.root, x, y, ctypes.byref(rx),
                                       ctypes.byref(ry), ctypes.byref(child))
        self.xtest.XTestFakeMotionEvent(self.display, -1, rx.value, ry.value, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, 0, 0)


ARROWS = ["Left", "Right", "Up", "Down"]
stopped = False  # SIGUSR1 came


def stop(*_):
    global stopped
    stopped = True


def watching(end):
    return not stopped and time.monotonic() < end


def watch_ticks(server, seconds):
    end = time.monotonic() + seconds
    next_key = time.monotonic() + 1
    while watching(end):
        server.pump(0.05)
        if time.monotonic() >= next_key:
            server.key(random.choice(ARROWS))
            server.x11.XFlush(server.display)
            next_key += 1
    for a, b in zip(server.frames, server.frames[1:]):
        print(f"gap {b - a}")


def watch_presses(server, seconds):
    end = time.monotonic() + seconds
    press_times = []
    while watching(end):
        # Idle: no frame for QUIET_MS by the server's clock.
        now = server.stamp()
        if server.frames and now - server.frames[-1] < QUIET_MS:
            server.pump(0.02)
            continue
        if random.random() < 0.5:
            server.key(random.choice(ARROWS))
        else:
            server.click(random.randrange(BOARD[0], BOARD[2]), random.randrange(BOARD[1], BOARD[3]))
        press_times.append(server.stamp())
        limit = time.monotonic() + ANSWER_LIMIT_MS / 1000
        while time.monotonic() < limit and (not server.frames or server.frames[-1] < press_times[-1]):
            server.pump(0.05)
    server.pump(0.5)  # the last press's frames
    press_times.append(float("inf"))
    for pressed, next_press in zip(press_times, press_times[1:]):
        answer = [f for f in server.frames if pressed <= f < next_press]
        if not answer or answer[0] - pressed > ANSWER_LIMIT_MS:
            print("unanswered 0")  # nothing to play where it pressed, or a stall that long
            continue
        print(f"answer {answer[0] - pressed}")
        for a, b in zip(answer, answer[1:]):
            print(f"gap {b - a}")


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(p / 100 * len(ordered)))]


def summary(paths):
    for path in paths:
        samples = {"gap": [], "answer": [], "unanswered": []}
        for line in open(path):
            kind, value = line.split()
            samples[kind].append(int(value))
        unanswered = samples.pop("unanswered")
        parts = [f"{len(unanswered)} presses unanswered"] if unanswered or samples["answer"] else []
        for kind, values in samples.items():
            if values:
                parts.append(f"{kind}s {len(values)}: p50 {percentile(values, 50)} p90 {percentile(values, 90)} "
                             f"p99 {percentile(values, 99)} max {max(values)} ms")
        print(f"{path}: " + "; ".join(parts))


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "summary":
        summary(sys.argv[2:])
        return
    if len(sys.argv) != 5 or sys.argv[1] != "watch" or sys.argv[3] not in ("ticks", "presses"):
        sys.exit(__doc__)
    signal.signal(signal.SIGUSR1, stop)
    server = Server()
    server.watch(int(sys.argv[2], 0))
    (watch_ticks if sys.argv[3] == "ticks" else watch_presses)(server, float(sys.argv[4]))


if __name__ == "__main__":
    main()
