#!/usr/bin/env python3
"""Prints a line of presses that ends today's daily board of a game, found with the headless
driver's hints, and the board's code: "CODE X,Y X,Y ...", play-area points in the order to press
them. A window that presses them itself plays the board unhinted.

usage: daily_line.py HEADLESS_DRIVER DATA_DIR GAME_NUMBER
"""
import json
import subprocess
import sys
import tempfile

MAX_MOVES = 1000


def main():
    driver, data, game = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as scratch:
        settings = scratch + "/settings.ini"
        with subprocess.Popen([driver, "--dir", data, "--settings", settings], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True) as play:
            def say(line):
                play.stdin.write(line + "\n")
                play.stdin.flush()

            def ask(line):
                say(line)
                return json.loads(play.stdout.readline())

            for line in ("start", "game " + game, "daily"):
                say(line)
            presses = []
            for _ in range(MAX_MOVES):
                hint = ask("hint")["hint"]
                if hint is None:
                    break
                if "key" in hint:
                    sys.exit("the hint is a key; this line is for games played by presses")
                for point in (hint["press"], hint.get("then")):
                    if point is not None:
                        presses.append("%d,%d" % tuple(point))
                        say("press %d %d" % tuple(point))
            else:
                sys.exit("the board did not end within %d moves" % MAX_MOVES)
            say("close")
            play.stdin.close()
        code = None
        with open(settings, encoding="utf-8") as stored:
            for line in stored:
                if ".dailyboard=" in line:
                    code = line.split()[1]
        if code is None or not presses:
            sys.exit("no daily board was played")
        print(code, " ".join(presses))


if __name__ == "__main__":
    main()
