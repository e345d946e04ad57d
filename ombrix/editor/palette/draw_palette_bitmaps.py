#!/usr/bin/env python3
"""Draws the package's palette bitmaps: 24 x 24 pixels, 16 colours (4-bit BMP), one per
component, named by the upper-cased class name. Run it in this folder after changing a picture;
the BMP files it writes are kept in the repository."""

import struct

# The sixteen colours of the classic palette, in the order of its colour indices.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER, GRAY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(16)
SIZE = 24


class Picture:
    def __init__(self):
        self.pixels = [[SILVER] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.pixels[y][x] = c

    def box(self, left, top, right, bottom, c):
        """Fills left..right-1, top..bottom-1."""
        for y in range(top, bottom):
            for x in range(left, right):
                self.dot(x, y, c)

    def frame(self, left, top, right, bottom, c):
        for x in range(left, right):
            self.dot(x, top, c)
            self.dot(x, bottom - 1, c)
        for y in range(top, bottom):
            self.dot(left, y, c)
            self.dot(right - 1, y, c)

    def raised(self, left, top, right, bottom):
        self.box(left, top, right, bottom, SILVER)
        for x in range(left, right):
            self.dot(x, top, WHITE)
            self.dot(x, bottom - 1, BLACK)
        for y in range(top, bottom):
            self.dot(left, y, WHITE)
            self.dot(right - 1, y, BLACK)

    def ellipse(self, left, top, right, bottom, c):
        cx, cy = (left + right - 1) / 2, (top + bottom - 1) / 2
        rx, ry = (right - left) / 2, (bottom - top) / 2
        for y in range(top, bottom):
            for x in range(left, right):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                    self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def bmp(self):
        row_bytes = SIZE // 2
        pad = (4 - row_bytes % 4) % 4
        data = b""
        for row in reversed(self.pixels):  # bottom-up
            data += bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2)) + b"\0" * pad
        colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
        offset = 14 + 40 + len(colours)
        header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(data), 2835, 2835, 16, 16)
        return header + info + colours + data


def form_region(p):
    p.ellipse(1, 3, 23, 23, NAVY)
    p.ellipse(3, 5, 21, 21, WHITE)
    p.box(6, 2, 18, 6, NAVY)


def caption_region(p):
    p.frame(1, 4, 23, 21, GRAY)
    p.box(2, 5, 22, 10, NAVY)
    p.box(4, 6, 12, 8, WHITE)
    p.raised(17, 6, 21, 9)


def glass_region(p):
    p.box(2, 2, 22, 22, TEAL)
    for y in range(2, 22):
        for x in range(2, 22):
            if (x + y) % 4 == 0:
                p.dot(x, y, AQUA)
    p.frame(2, 2, 22, 22, NAVY)


def text_ext_rgn(p):
    p.box(4, 3, 20, 7, BLACK)
    p.box(10, 7, 14, 21, BLACK)


def pict_ext_rgn(p):
    p.box(2, 3, 22, 21, AQUA)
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
    p.box(4, 2, 14, 5, NAVY)
    p.box(4, 5, 18, 20, WHITE)
    p.frame(4, 5, 18, 20, BLACK)
    for y in (8, 11, 14, 17):
        p.line(6, y, 15, y, BLACK)
    p.line(16, 17, 22, 23, RED)


def system_button(p):
    p.raised(3, 4, 21, 20)
    p.line(8, 8, 15, 15, BLACK)
    p.line(15, 8, 8, 15, BLACK)


def caption_text(p):
    p.box(1, 18, 23, 22, NAVY)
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
    for name, draw in PICTURES.items():
        picture = Picture()
        draw(picture)
        with open(name + ".bmp", "wb") as f:
            f.write(picture.bmp())
