#!/usr/bin/env python3
"""Draws the dialogs' icons as 16-colour BMP files beside this script: the four 48 x 64 message
icons (a green question mark, a yellow exclamation mark, a blue "i", a red raised open hand) and
the 32 x 32 key of the password and login windows.

Each is drawn on a light grey ground, which the dialogs' transparent images leave out: they take
the bottom-left pixel's colour as transparent. Run it again after changing a picture; the build
embeds the files as the library's bitmap resources.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from bitmap16 import (BLACK, GRAY, GREEN, LIME, MAROON, NAVY, OLIVE, RED, SILVER,  # noqa: E402
                      WHITE, YELLOW, BLUE, Bitmap16)

GROUND = SILVER


def mark(g, rows, scale, fill, light, left, top):
    """A sign made of scale x scale blocks: a grey shadow, a black outline, a lighter top-left."""
    cells = [(x, y) for y, row in enumerate(rows) for x, ch in enumerate(row) if ch == 'X']
    for x, y in cells:
        g.fill(left + x * scale + 3, top + y * scale + 3, left + (x + 1) * scale + 3,
               top + (y + 1) * scale + 3, GRAY)
    for x, y in cells:
        g.fill(left + x * scale - 1, top + y * scale - 1, left + (x + 1) * scale + 1,
               top + (y + 1) * scale + 1, BLACK)
    for x, y in cells:
        g.fill(left + x * scale, top + y * scale, left + (x + 1) * scale, top + (y + 1) * scale, fill)
    for x, y in cells:
        if (x, y - 1) not in cells:
            g.line(left + x * scale, top + y * scale, left + (x + 1) * scale - 1, top + y * scale, light)
        if (x - 1, y) not in cells:
            g.line(left + x * scale, top + y * scale, left + x * scale, top + (y + 1) * scale - 1, light)


def question():
    g = Bitmap16(48, 64, GROUND)
    rows = ["..XXXX..", ".XXXXXX.", "XXX..XXX", "XX....XX", "......XX", ".....XXX", "....XXX.",
            "...XXX..", "...XX...", "...XX...", "........", "...XX...", "...XX..."]
    mark(g, rows, 4, GREEN, LIME, 8, 6)
    return g


def exclamation():
    g = Bitmap16(48, 64, GROUND)
    rows = ["XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX", "..", "XX", "XX"]
    mark(g, rows, 5, YELLOW, WHITE, 18, 5)
    return g


def information():
    g = Bitmap16(48, 64, GROUND)
    rows = [".XX.", ".XX.", "....", "XXX.", ".XX.", ".XX.", ".XX.", ".XX.", ".XX.", "XXXX"]
    mark(g, rows, 5, BLUE, NAVY, 13, 6)
    return g


def stop():
    """An open hand raised, palm forward: four fingers, the thumb to the left, the palm."""
    g = Bitmap16(48, 64, GROUND)
    rows = ["...X.X.X....", "..XXXXXXX...", "..XXXXXXX...", "..XXXXXXX...", "..XXXXXXX...",
            "..XXXXXXX.X.", "..XXXXXXXXX.", "X.XXXXXXXX..", "XXXXXXXXXX..", "XXXXXXXXX...",
            ".XXXXXXXX...", "..XXXXXXX...", "...XXXXX....", "...XXXXX...."]
    mark(g, rows, 3, RED, WHITE, 6, 8)
    # The gaps between the fingers.
    for x in (17, 23, 29):
        g.line(x, 12, x, 27, MAROON)
    # The cuff of the sleeve.
    g.fill(15, 50, 31, 58, MAROON)
    g.frame(14, 49, 32, 59, BLACK)
    return g


def key():
    """A yellow key lying across, a green tag on a string at its ring."""
    g = Bitmap16(32, 32, GROUND)
    g.disc(9, 9, 6.5, YELLOW)
    g.ring(9, 9, 6.5, BLACK)
    g.disc(9, 9, 2.5, GROUND)
    g.ring(9, 9, 2.5, OLIVE)
    g.polygon([(13, 12), (15, 10), (28, 23), (26, 25)], YELLOW)
    g.line(14, 11, 27, 24, OLIVE)
    g.line(13, 13, 26, 26, BLACK)
    g.line(16, 10, 29, 23, BLACK)
    for x, y in ((21, 21), (24, 24)):
        g.line(x, y, x - 3, y + 3, BLACK)
        g.line(x - 1, y, x - 3, y + 2, YELLOW)
    g.line(4, 13, 3, 20, BLACK)
    g.fill(1, 20, 9, 28, GREEN)
    g.frame(1, 20, 9, 28, BLACK)
    g.line(3, 23, 7, 23, LIME)
    g.line(3, 25, 6, 25, LIME)
    return g


ICONS = {
    'Question.bmp': question, 'Exclamation.bmp': exclamation, 'Information.bmp': information,
    'Stop.bmp': stop, 'Key.bmp': key,
}


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, draw in ICONS.items():
        icon = draw()
        if icon.pixels[-1][0] != GROUND:
            sys.exit(f'{name}: the bottom-left pixel must be the ground')
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(icon.bmp())


if __name__ == '__main__':
    main()
