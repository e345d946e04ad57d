#!/usr/bin/env python3
"""Writes the library's five cursors as 32x32 monochrome CUR files beside this script.

Each picture is drawn below as a silhouette: 'X' is covered (its edge comes out black, its inside
white), '#' is a black line inside the silhouette, '.' shows the screen. Run it again after
changing a picture; the build embeds the CUR files.
"""
import os
import struct

SIZE = 32

POINTING_HAND = """
.....XXX
....XXXXX
....XXXXX
....XXXXX
....XXXXX
....XXXXX
....XXXX#XXX
....XXXX#XXX#XXX
....XXXX#XXX#XXX#XXX
....XXXX#XXX#XXX#XXXX
.XX.XXXXXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXXXXXX
.XXXXXXXXXXXXXXXXXXXX
..XXXXXXXXXXXXXXXXXXX
..XXXXXXXXXXXXXXXXXXX
...XXXXXXXXXXXXXXXXX
....XXXXXXXXXXXXXXXX
.....XXXXXXXXXXXXXX
.....XXXXXXXXXXXXXX
.....XXXXXXXXXXXXXX
"""

SMALL_POINTING_HAND = """
.XXX
XXXXX
XXXXX
XXXXX
XXXX#XX#XX
XXXX#XX#XX#XX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
XXXXXXXXXXXXX
.XXXXXXXXXXXX
..XXXXXXXXXX
..XXXXXXXXXX
"""

OPEN_HAND = """
...XXX.XXX.XXX.XXX
...XXX.XXX.XXX.XXX
...XXX.XXX.XXX.XXX
...XXX.XXX.XXX.XXX
...XXX.XXX.XXX.XXX
...XXX.XXX.XXX.XXX
...XXX.XXX.XXX.XXX
...XXXXXXXXXXXXXXX
XX.XXXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXXX
.XXXXXXXXXXXXXXXXX
..XXXXXXXXXXXXXXXX
...XXXXXXXXXXXXXXX
....XXXXXXXXXXXXX
.....XXXXXXXXXXXX
.....XXXXXXXXXXXX
"""

CLOSED_HAND = """
...XXX.XXX.XXX
..XXXXXXXXXXXXXX
..XXX#XXX#XXX#XXX
.XXXXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXX
.XXXXXXXXXXXXXXXX
..XXXXXXXXXXXXXX
...XXXXXXXXXXXXX
....XXXXXXXXXXX
....XXXXXXXXXXX
"""

ARROW = """
X
XX
XXX
XXXX
XXXXX
XXXXXX
XXXXXXX
XXXX
XX.XX
X...XX
"""


def cells(picture):
    return [line for line in picture.strip("\n").split("\n")]


def compose(*parts):
    """A 32x32 grid of ' ', 'X' and '#' from pictures placed at (x, y)."""
    grid = [["."] * SIZE for _ in range(SIZE)]
    for picture, left, top in parts:
        for y, line in enumerate(cells(picture)):
            for x, c in enumerate(line):
                if c != ".":
                    grid[top + y][left + x] = c
    return grid


def shades(grid):
    """Per pixel None (screen), 0 (black) or 1 (white)."""
    def covered(x, y):
        return 0 <= x < SIZE and 0 <= y < SIZE and grid[y][x] != "."
    out = [[None] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if not covered(x, y):
                continue
            edge = not all(covered(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            out[y][x] = 0 if edge or grid[y][x] == "#" else 1
    return out


def cur_file(pixels, hot_x, hot_y):
    row_bytes = SIZE // 8
    color, mask = bytearray(), bytearray()
    for y in reversed(range(SIZE)):  # bottom-up rows
        c = m = 0
        for x in range(SIZE):
            c = c << 1 | (pixels[y][x] == 1)
            m = m << 1 | (pixels[y][x] is None)
        color += c.to_bytes(row_bytes, "big")
        mask += m.to_bytes(row_bytes, "big")
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 1, 0, len(color) + len(mask), 0, 0, 2, 0)
    image = info + palette + color + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 2, 0, hot_x, hot_y, len(image), 6 + 16)
    return directory + entry + image


CURSORS = {
    "HandPoint.cur": ((6, 0), [(POINTING_HAND, 0, 0)]),
    "SmallHandPoint.cur": ((13, 9), [(SMALL_POINTING_HAND, 11, 9)]),
    "GrabHand.cur": ((4, 2), [(OPEN_HAND, 1, 2)]),
    "GrabHandArrow.cur": ((0, 0), [(ARROW, 0, 0), (CLOSED_HAND, 8, 10)]),
    "DragHand.cur": ((0, 0), [(CLOSED_HAND, 0, 0)]),
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, ((hot_x, hot_y), parts) in CURSORS.items():
        with open(os.path.join(here, name), "wb") as f:
            f.write(cur_file(shades(compose(*parts)), hot_x, hot_y))
