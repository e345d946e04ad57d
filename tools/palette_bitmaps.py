"""What the scripts drawing a package's palette bitmaps share: 24 x 24 pixels, 16 colours (4-bit
BMP) on the button face, one file per component named by its upper-cased class name, and the
small figures several pictures use."""

import os

from bitmap16 import BLACK, NAVY, SILVER, Bitmap16

SIZE = 24


def letter_a(p, x, y, c):
    """A capital A, 7 wide and 9 high, its top left at (x, y)."""
    p.line(x, y + 8, x + 3, y, c)
    p.line(x + 3, y, x + 6, y + 8, c)
    p.line(x + 1, y + 5, x + 5, y + 5, c)


def text_line(p, left, y, right, c=BLACK):
    """A line of text seen from afar: dashes of words."""
    for x in range(left, right):
        if (x - left) % 5 != 4:
            p.dot(x, y, c)


def dialog_frame(p):
    """A small window with a caption bar."""
    p.raised(1, 3, 23, 21)
    p.fill(2, 4, 22, 7, NAVY)


def write_palette_bitmaps(pictures, folder):
    """Draws each picture of {NAME: draw(picture)} and writes it as NAME.bmp into the folder."""
    for name, draw in pictures.items():
        picture = Bitmap16(SIZE, SIZE, SILVER)
        draw(picture)
        with open(os.path.join(folder, name + ".bmp"), "wb") as f:
            f.write(picture.bmp())
