"""Small 16-colour pictures drawn in code and written as BMP files: the dialog icons, the palette
bitmaps and the demo's button glyphs are made with it."""
import math
import struct

# The 16-colour palette in its usual order, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER, GRAY, RED, LIME, YELLOW, BLUE, \
    FUCHSIA, AQUA, WHITE = range(16)


class Bitmap16:
    """A picture of palette indices, all of the ground colour at first."""

    def __init__(self, width, height, ground):
        self.width, self.height = width, height
        self.pixels = [[ground] * width for _ in range(height)]

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        """Fills [left, right) x [top, bottom)."""
        for y in range(top, bottom):
            for x in range(left, right):
                self.dot(x, y, colour)

    def frame(self, left, top, right, bottom, colour):
        for x in range(left, right):
            self.dot(x, top, colour)
            self.dot(x, bottom - 1, colour)
        for y in range(top, bottom):
            self.dot(left, y, colour)
            self.dot(right - 1, y, colour)

    def raised(self, left, top, right, bottom, face=SILVER):
        """A button face with a white top-left and dark bottom-right edge."""
        self.fill(left, top, right, bottom, face)
        for x in range(left, right):
            self.dot(x, top, WHITE)
            self.dot(x, bottom - 1, BLACK)
        for y in range(top, bottom):
            self.dot(left, y, WHITE)
            self.dot(right - 1, y, BLACK)
        for x in range(left + 1, right - 1):
            self.dot(x, bottom - 2, GRAY)
        for y in range(top + 1, bottom - 1):
            self.dot(right - 2, y, GRAY)

    def sunken(self, left, top, right, bottom, face=WHITE):
        """A field set into the surface: grey and black top-left, white and silver bottom-right."""
        self.fill(left, top, right, bottom, face)
        for x in range(left, right):
            self.dot(x, top, GRAY)
            self.dot(x, bottom - 1, WHITE)
        for y in range(top, bottom - 1):
            self.dot(left, y, GRAY)
            self.dot(right - 1, y, WHITE)
        for x in range(left + 1, right - 1):
            self.dot(x, top + 1, BLACK)
            self.dot(x, bottom - 2, SILVER)
        for y in range(top + 1, bottom - 2):
            self.dot(left + 1, y, BLACK)
            self.dot(right - 2, y, SILVER)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.dot(x, y, colour)

    def ellipse(self, left, top, right, bottom, colour):
        """Fills the ellipse inscribed in [left, right) x [top, bottom)."""
        cx, cy = (left + right - 1) / 2, (top + bottom - 1) / 2
        rx, ry = (right - left) / 2, (bottom - top) / 2
        for y in range(top, bottom):
            for x in range(left, right):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                    self.dot(x, y, colour)

    def ring(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r - 1 < d <= r:
                    self.dot(x, y, colour)

    def polygon(self, points, colour):
        """Fills the polygon by the even-odd rule at pixel centres."""
        for y in range(self.height):
            cy = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= cy < y1) or (y1 <= cy < y0):
                    xs.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(self.width):
                    if a <= x + 0.5 < b:
                        self.dot(x, y, colour)

    def pattern(self, left, top, rows, colours):
        """Draws rows of characters: each a key of colours, '.' leaves the pixel."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != '.':
                    self.dot(left + dx, top + dy, colours[ch])

    def bmp(self):
        row_bytes = ((self.width + 1) // 2 + 3) // 4 * 4
        body = bytearray()
        for y in reversed(range(self.height)):
            row = bytearray(row_bytes)
            for x in range(self.width):
                row[x // 2] |= self.pixels[y][x] << (4 if x % 2 == 0 else 0)
            body += row
        palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
        offset = 14 + 40 + len(palette)
        header = struct.pack('<2sIHHI', b'BM', offset + len(body), 0, 0, offset)
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 4, 0, len(body),
                           3780, 3780, 16, 0)
        return header + info + palette + bytes(body)
