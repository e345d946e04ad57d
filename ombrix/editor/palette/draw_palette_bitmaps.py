#!/usr/bin/env python3
"""Draws the package's palette bitmaps (tools/palette_bitmaps.py). Run it after changing a
picture; the BMP files it writes beside it are kept in the repository."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from bitmap16 import (AQUA, BLACK, BLUE, GRAY, GREEN, MAROON, NAVY, RED, SILVER, TEAL,  # noqa: E402
                      WHITE, YELLOW)
from palette_bitmaps import write_palette_bitmaps  # noqa: E402


def form_region(p):
    p.ellipse(1, 3, 23, 23, NAVY)
    p.ellipse(3, 5, 21, 21, WHITE)
    p.fill(6, 2, 18, 6, NAVY)


def caption_region(p):
    p.frame(1, 4, 23, 21, GRAY)
    p.fill(2, 5, 22, 10, NAVY)
    p.fill(4, 6, 12, 8, WHITE)
    p.raised(17, 6, 21, 9)


def glass_region(p):
    p.fill(2, 2, 22, 22, TEAL)
    for y in range(2, 22):
        for x in range(2, 22):
            if (x + y) % 4 == 0:
                p.dot(x, y, AQUA)
    p.frame(2, 2, 22, 22, NAVY)


def text_ext_rgn(p):
    p.fill(4, 3, 20, 7, BLACK)
    p.fill(10, 7, 14, 21, BLACK)


def pict_ext_rgn(p):
    p.fill(2, 3, 22, 21, AQUA)
    p.ellipse(14, 5, 20, 11, YELLOW)
    p.ellipse(-4, 13, 18, 29, GREEN)
    p.frame(2, 3, 22, 21, BLACK)


def macros_ext_rgn(p):
    for x0, step in ((8, -1), (15, 1)):
        p.line(x0, 3, x0 + 2 * step, 5, MAROON)
        p.line(x0 + 2 * step, 5, x0 + 2 * step, 10, MAROON)
        p.line(x0 + 2 * step, 10, x0 + 4 * step, 12, MAROON)
        p.line(x0 + 4 * step, 12, x0 + 2 * step, 14, MAROON)
        p.line(x0 + 2 * step, 14, x0 + 2 * step, 19, MAROON)
        p.line(x0 + 2 * step, 19, x0, 21, MAROON)


def menu_hot_spot(p):
    p.fill(4, 2, 14, 5, NAVY)
    p.fill(4, 5, 18, 20, WHITE)
    p.frame(4, 5, 18, 20, BLACK)
    for y in (8, 11, 14, 17):
        p.line(6, y, 15, y, BLACK)
    p.line(16, 17, 22, 23, RED)


def system_button(p):
    p.raised(3, 4, 21, 20)
    p.line(8, 8, 15, 15, BLACK)
    p.line(15, 8, 8, 15, BLACK)


def caption_text(p):
    p.fill(1, 18, 23, 22, NAVY)
    for i in range(3):
        p.line(4 + 4 * i, 16, 10 + 4 * i, 3, BLACK)


def ox_manager(p):
    p.raised(2, 2, 22, 22)
    p.ellipse(4, 7, 12, 17, RED)
    p.ellipse(6, 9, 10, 15, SILVER)
    p.line(13, 7, 20, 16, BLUE)
    p.line(20, 7, 13, 16, BLUE)


PICTURES = {
    "TFORMREGION": form_region, "TCAPTIONREGION": caption_region, "TGLASSREGION": glass_region,
    "TTEXTEXTRGN": text_ext_rgn, "TPICTEXTRGN": pict_ext_rgn, "TMACROSEXTRGN": macros_ext_rgn,
    "TMENUHOTSPOT": menu_hot_spot, "TSYSTEMBUTTON": system_button, "TCAPTIONTEXT": caption_text,
    "TOXMANAGER": ox_manager,
}

if __name__ == "__main__":
    write_palette_bitmaps(PICTURES, os.path.dirname(os.path.abspath(__file__)))
