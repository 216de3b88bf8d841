#!/usr/bin/env python3
"""Reads a QUARN board off a screenshot of the play area, finds moves that solve it and prints the
keys of the first one: the type it selects, then the keys.

usage: quarn_solver.py PICTURE.bmp SIDE < play-area.ppm (8 bits per channel)

The cells are told apart by drawing every candidate (empty, each object, each placed object) from
the game's own picture exactly as the game draws it and taking the nearest. The keys assume the
board cursor at the top-left cell and the palette cursor on the selected type, where every showing
of the palette cursor starts and every move leaves it: Tab to the palette,
arrows to the type, Enter, Tab back, arrows to the cell, Enter. Nothing is printed for a board
that is empty already.
"""
import struct
import sys

TYPES = 6
PALETTE_PLACE = {1: (0, 0), 2: (1, 0), 5: (0, 1), 6: (1, 1), 3: (0, 2), 4: (1, 2)}


def read_bmp(path):
    data = open(path, "rb").read()
    offset = struct.unpack("<I", data[10:14])[0]
    width, height = struct.unpack("<ii", data[18:26])
    bits = struct.unpack("<H", data[28:30])[0]
    step = bits // 8
    stride = (width * step + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        line = height - 1 - y if height > 0 else y
        base = offset + line * stride
        rows.append([(data[base + x * step + 2], data[base + x * step + 1], data[base + x * step])
                     for x in range(width)])
    return rows


def read_ppm(stream):
    data = stream.read()
    parts, pos = [], 0
    while len(parts) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        parts.append(data[pos:end])
        pos = end
    pos += 1
    width, height = int(parts[1]), int(parts[2])
    return [[tuple(data[pos + 3 * (y * width + x):pos + 3 * (y * width + x) + 3]) for x in range(width)]
            for y in range(height)]


def cell_picture(sheet, side, column, row, value):
    """The 40 x 40 cell as the game draws it: background, AND mask, OR colour, AND placed mark."""
    bx = 701 + 21 * (7 - side) + 42 * column
    by = 21 + 21 * (7 - side) + 42 * row
    k = abs(value)
    out = []
    for y in range(0, 40, 4):
        for x in range(0, 40, 4):
            p = sheet[by + y][bx + x]
            if k:
                m = sheet[40 * (k - 1) + y][640 + x]
                c = sheet[40 * (k - 1) + y][600 + x]
                p = tuple((a & b) | d for a, b, d in zip(p, m, c))
                if value < 0:
                    mark = sheet[240 + y][640 + x]
                    p = tuple(a & b for a, b in zip(p, mark))
            out.append(p)
    return out


def read_board(sheet, shot, side):
    left, top = 172 - 21 * side, 167 - 21 * side
    board = {}
    for column in range(side):
        for row in range(side):
            x0, y0 = left + 42 * column + 1, top + 42 * row + 1
            seen = [shot[y0 + y][x0 + x] for y in range(0, 40, 4) for x in range(0, 40, 4)]
            best = None
            for value in range(-TYPES, TYPES + 1):
                drawn = cell_picture(sheet, side, column, row, value)
                distance = sum(abs(a - b) for p, q in zip(seen, drawn) for a, b in zip(p, q))
                if best is None or distance < best[0]:
                    best = (distance, value)
            board[(column, row)] = best[1]
    return board


def read_selected(sheet, shot):
    """The palette item drawn in its selected look."""
    best = None
    for k, (c, r) in PALETTE_PLACE.items():
        x0, y0 = 361 + 50 * c, 20 + 55 * r
        for selected in (False, True):
            sx, sy = 503 + 49 * c, (160 if selected else 0) + 55 * r
            distance = sum(abs(a - b) for y in range(0, 48, 4) for x in range(0, 48, 4)
                           for a, b in zip(shot[y0 + y][x0 + x], sheet[sy + y][sx + x]))
            if selected and (best is None or distance - unselected < best[0]):
                best = (distance - unselected, k)
            unselected = distance
    return best[1]


def counterpart(k):
    return k + 1 if k % 2 else k - 1


def moves(board, side):
    """Legal moves (cell, type) that change the board: dissolving ones first."""
    found = []
    for (column, row), v in board.items():
        if v <= 0:
            continue
        for s in range(1, TYPES + 1):
            if s == v:
                continue
            blocked = any(abs(board.get((column + dc, row + dr), 0)) == s
                          for dc in (-1, 0, 1) for dr in (-1, 0, 1) if dc or dr)
            if not blocked:
                found.append((0 if s == counterpart(v) else 1, (column, row), s))
    found.sort()
    return found


def play(board, cell, s):
    after = dict(board)
    after[cell] = 0 if s == counterpart(board[cell]) else -s
    if not any(v > 0 for v in after.values()):
        after = {c: -v for c, v in after.items()}
    return after


def solve(board, side, budget=200000):
    seen = set()
    path = []

    def search(state):
        nonlocal budget
        if all(v == 0 for v in state.values()):
            return True
        key = tuple(sorted(state.items()))
        if key in seen or budget <= 0:
            return False
        seen.add(key)
        budget -= 1
        for _, cell, s in moves(state, side):
            path.append((cell, s))
            if search(play(state, cell, s)):
                return True
            path.pop()
        return False

    sys.setrecursionlimit(10000)
    return path if search(board) else None


def keys(path, selected):
    out = []
    cursor, palette = (0, 0), PALETTE_PLACE[selected]
    for (column, row), s in path:
        out.append("Tab")
        target = PALETTE_PLACE[s]
        out += ["Right" if target[0] > palette[0] else "Left"] * abs(target[0] - palette[0])
        out += ["Down" if target[1] > palette[1] else "Up"] * abs(target[1] - palette[1])
        palette = target
        out += ["Return", "Tab"]
        out += ["Right" if column > cursor[0] else "Left"] * abs(column - cursor[0])
        out += ["Down" if row > cursor[1] else "Up"] * abs(row - cursor[1])
        cursor = (column, row)
        out.append("Return")
    return out


def main():
    sheet = read_bmp(sys.argv[1])
    side = int(sys.argv[2])
    shot = read_ppm(sys.stdin.buffer)
    board = read_board(sheet, shot, side)
    selected = read_selected(sheet, shot)
    path = solve(board, side)
    if path is None:
        sys.exit("no solution found for " + repr(board))
    if path:
        print(path[0][1], " ".join(keys(path[:1], selected)))


if __name__ == "__main__":
    main()
