"""The demo's larger pictures: the 256-colour bitmaps of the Images window, the About box and the
image view dialog, the clock icon and the speed button's glyph. Each is drawn in code; text on
them is set in a small capitals-only pixel font of five by seven dots.
"""
import math
import struct

from bitmap16 import PALETTE, Bitmap16

# Capitals, digits and the few signs the pictures use, five dots wide and seven high.
FONT = {
    'A': [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'B': ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    'C': [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    'D': ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    'E': ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    'F': ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    'G': [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    'H': ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'I': [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    'K': ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    'L': ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    'M': ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    'N': ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    'O': [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    'P': ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    'R': ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    'S': [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    'T': ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    'U': ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    'V': ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    'W': ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    'X': ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    'Y': ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    '0': [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    '1': ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    '.': [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    ' ': [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def text_width(text, scale=1):
    return (len(text) * 6 - 1) * scale


class Picture(Bitmap16):
    """Drawn with the strokes of the 16-colour pictures, but each pixel a (red, green, blue) colour;
    written as an 8-bit BMP whose palette is the colours used."""

    def __init__(self, width, height, ground=(255, 255, 255)):
        super().__init__(width, height, ground)

    def shade(self, left, top, right, bottom, shade_of):
        """Fills the area with shade_of(x, y) for each pixel."""
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                self.pixels[y][x] = shade_of(x, y)

    def ellipse(self, left, top, right, bottom, colour):
        cx, cy = (left + right) / 2, (top + bottom) / 2
        rx, ry = (right - left) / 2, (bottom - top) / 2
        for y in range(top, bottom):
            for x in range(left, right):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                    self.dot(x, y, colour)

    def text(self, left, top, text, colour, scale=1):
        for i, ch in enumerate(text):
            for dy, row in enumerate(FONT[ch]):
                for dx, bit in enumerate(row):
                    if bit == '#':
                        x, y = left + (i * 6 + dx) * scale, top + dy * scale
                        self.fill(x, y, x + scale, y + scale, colour)

    def centred_text(self, top, text, colour, scale=1, left=0, right=None):
        right = self.width if right is None else right
        self.text(left + (right - left - text_width(text, scale)) // 2, top, text, colour, scale)

    def bmp(self):
        palette = sorted({c for row in self.pixels for c in row})
        if len(palette) > 256:
            raise ValueError(f'{len(palette)} colours in a 256-colour picture')
        index = {c: i for i, c in enumerate(palette)}
        row_bytes = (self.width + 3) // 4 * 4
        body = bytearray()
        for y in reversed(range(self.height)):
            row = bytearray(row_bytes)
            for x in range(self.width):
                row[x] = index[self.pixels[y][x]]
            body += row
        table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
        table += bytes(4 * (256 - len(palette)))
        offset = 14 + 40 + len(table)
        header = struct.pack('<2sIHHI', b'BM', offset + len(body), 0, 0, offset)
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 8, 0, len(body),
                           3780, 3780, 256, 0)
        return header + info + table + bytes(body)


def mix(a, b, t):
    """The colour a part t of the way from a to b, on a grid of 1/32 steps."""
    t = round(max(0.0, min(1.0, t)) * 32) / 32
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


NAVY, BLUE, WHITE = (0, 0, 128), (0, 0, 255), (255, 255, 255)
PANEL = (218, 226, 239)  # the About box's left panel


def background_texture():
    """Light woven paper that tiles seamlessly: every wave fits the side a whole number of times."""
    p = Picture(128, 128)
    light, dark = (246, 242, 226), (204, 212, 234)

    def weave(x, y):
        u = 2 * math.pi / 128
        v = (math.sin(u * 4 * (x + y)) + math.sin(u * 2 * (x - y)) * 0.7 +
             math.sin(u * 8 * x) * math.sin(u * 8 * y) * 0.4)
        return mix(light, dark, 0.5 + v / 4.2)

    p.shade(0, 0, 128, 128, weave)
    return p


def rounded_card(p, top_colour, bottom_colour):
    """The whole picture as a card with rounded corners on a white ground."""
    w, h = p.width, p.height
    p.shade(0, 0, w, h, lambda x, y: mix(top_colour, bottom_colour, y / (h - 1)))
    for cx, cy in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        for dy in range(3):
            for dx in range(3 - dy):
                p.dot(abs(cx - dx), abs(cy - dy), WHITE)


def platform_logo():
    p = Picture(114, 41)
    rounded_card(p, (40, 60, 170), NAVY)
    # A window with its caption bar.
    p.fill(7, 8, 33, 33, (192, 192, 192))
    p.frame(7, 8, 33, 33, WHITE)
    p.fill(8, 9, 32, 14, (0, 0, 160))
    p.fill(28, 10, 31, 13, (192, 192, 192))
    p.fill(10, 17, 30, 31, WHITE)
    p.text(40, 7, 'KEL', WHITE, 2)
    p.text(40, 26, 'PLATFORM', (255, 255, 160))
    return p


def ombrix_logo():
    p = Picture(114, 41)
    rounded_card(p, (0, 128, 128), (0, 64, 80))
    # A window shaped as an ellipse over its shadow.
    p.ellipse(9, 10, 35, 34, (0, 40, 48))
    p.ellipse(6, 7, 32, 31, (255, 255, 160))
    p.ellipse(9, 10, 29, 28, (0, 160, 160))
    p.text(40, 7, 'OMBRIX', WHITE, 2)
    p.text(40, 26, 'PACK', (255, 255, 160))
    return p


def big_k(p, left, top, colour_of):
    """The library's letter K, 40 wide and 52 high, filled by colour_of(x, y)."""
    stem = [(left, top), (left + 12, top), (left + 12, top + 52), (left, top + 52)]
    upper = [(left + 12, top + 22), (left + 28, top), (left + 42, top), (left + 12, top + 34)]
    lower = [(left + 16, top + 26), (left + 42, top + 52), (left + 28, top + 52), (left + 10, top + 34)]
    for shape in (stem, upper, lower):
        mask = Picture(p.width, p.height, ground=None)
        mask.polygon(shape, True)
        for y in range(p.height):
            for x in range(p.width):
                if mask.pixels[y][x]:
                    p.pixels[y][x] = colour_of(x, y)


def about_logo():
    p = Picture(83, 75, ground=PANEL)
    big_k(p, 23, 7, lambda x, y: (128, 140, 170))  # the shadow
    big_k(p, 20, 4, lambda x, y: mix((60, 90, 200), NAVY, (y - 4) / 52))
    p.centred_text(64, 'KELLIB', NAVY)
    return p


def about_strip():
    p = Picture(300, 21)
    p.shade(0, 0, 300, 21, lambda x, y: mix(NAVY, WHITE, x / 299))
    p.text(8, 7, 'COMPONENT LIBRARY', WHITE)
    return p


def image_view_badge():
    p = Picture(189, 61)
    rounded_card(p, (255, 250, 220), (230, 210, 150))
    p.frame(3, 3, 186, 58, (160, 120, 40))
    p.centred_text(11, 'MADE WITH', (128, 80, 0))
    p.centred_text(26, 'KEL PLATFORM', NAVY, 2)
    p.centred_text(46, 'VERSION 0.1', (128, 80, 0))
    return p




def clock_icon():
    """A 32 x 32 icon of 16 colours: a round clock face on a transparent ground."""
    size = 32
    colour = [[None] * size for _ in range(size)]  # None: transparent
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 16)
            if d <= 15:
                colour[y][x] = 0 if d > 13 else 15
    for hour in range(12):
        a = hour * math.pi / 6
        for r in (10.5, 11.5):
            colour[round(16 + r * math.sin(a) - 0.5)][round(16 - r * math.cos(a) - 0.5)] = 4
    for r in range(9):  # the hour hand at ten, the minute hand at twelve
        colour[round(16 - r * 0.5 - 0.5)][round(16 - r * 0.866 * 0.8 - 0.5)] = 0
        colour[15 - r][15] = 0
        colour[15 - r][16] = 0
    for r in range(11):  # the second hand
        colour[round(16 + r * 0.7 - 0.5)][round(16 + r * 0.7 - 0.5)] = 9
    colour[15][15] = colour[15][16] = colour[16][15] = colour[16][16] = 1

    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        for x in range(0, size, 2):
            a, b = (colour[y][x] or 0), (colour[y][x + 1] or 0)
            xor.append(a << 4 | b)
        bits = 0
        for x in range(size):
            bits = bits << 1 | (colour[y][x] is None)
        mask += bits.to_bytes(4, 'big')
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + table + bytes(xor) + bytes(mask)
    directory = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4,
                                                           len(image), 6 + 16)
    return directory + image


def picture_data(class_name, data):
    """A picture as a form file stores it: its graphic's class name, then the graphic's bytes."""
    return bytes([len(class_name)]) + class_name.encode() + data
