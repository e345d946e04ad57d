#!/usr/bin/env python3
"""Draws the demo's pictures and puts them into its form files: the sixteen button glyphs of the
main window and the speed button's glyph as 16-colour BMP pictures, and the pictures of the other
windows (pictures.py). Run it from anywhere after changing a picture: make_glyphs.py

Each glyph is drawn in code on a fuchsia ground: a button takes its bottom-left pixel's colour as
transparent, and fuchsia is used nowhere else.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
from bitmap16 import *  # noqa: E402,F401,F403  the palette's colour names and Bitmap16
import pictures  # noqa: E402

GROUND = FUCHSIA


class Glyph(Bitmap16):
    def __init__(self, width, height):
        super().__init__(width, height, GROUND)


def text_lines(g, left, top, right, rows, colour, gap=3):
    for i in range(rows):
        g.line(left, top + i * gap, right, top + i * gap, colour)


def labels():
    g = Glyph(24, 22)
    letter = [
        "....XX....", "...XXXX...", "...XXXX...", "..XX..XX..", "..XX..XX..", ".XX....XX.",
        ".XXXXXXXX.", "XX......XX", "XX......XX", "XX......XX",
    ]
    g.pattern(8, 7, letter, {'X': GRAY})
    g.pattern(6, 5, letter, {'X': NAVY})
    g.line(2, 19, 21, 19, BLACK)
    return g


def buttons():
    g = Glyph(24, 22)
    g.raised(1, 3, 21, 15)
    g.line(5, 9, 16, 9, BLACK)
    g.polygon([(13, 10), (13, 21), (16, 18), (18, 22), (20, 21), (18, 17), (22, 17)], WHITE)
    g.line(13, 10, 13, 21, BLACK)
    g.line(13, 10, 22, 17, BLACK)
    g.line(13, 21, 16, 18, BLACK)
    return g


def list_boxes():
    g = Glyph(24, 22)
    g.fill(1, 1, 22, 21, WHITE)
    g.frame(1, 1, 22, 21, BLACK)
    g.fill(2, 5, 17, 9, NAVY)
    text_lines(g, 3, 3, 14, 1, BLACK)
    g.line(3, 7, 13, 7, WHITE)
    text_lines(g, 3, 11, 14, 3, BLACK)
    g.raised(17, 2, 21, 20)
    g.fill(18, 8, 20, 12, GRAY)
    return g


def panels():
    g = Glyph(24, 22)
    g.raised(0, 1, 24, 21)
    g.fill(4, 5, 20, 17, SILVER)
    g.line(4, 5, 19, 5, GRAY)
    g.line(4, 5, 4, 16, GRAY)
    g.line(5, 16, 19, 16, WHITE)
    g.line(19, 6, 19, 16, WHITE)
    g.fill(7, 8, 17, 14, TEAL)
    return g


def colour_grid():
    g = Glyph(24, 22)
    colours = [BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GRAY, SILVER, RED, LIME,
               YELLOW, BLUE, AQUA, WHITE, MAROON]
    for i, colour in enumerate(colours):
        x, y = 1 + (i % 4) * 5 + 1, 1 + (i // 4) * 5
        g.fill(x, y, x + 5, y + 5, colour)
        g.frame(x, y, x + 5, y + 5, BLACK)
    g.frame(1, 0, 23, 21, BLACK)
    return g


def images():
    g = Glyph(24, 22)
    g.fill(1, 2, 23, 20, AQUA)
    g.disc(17, 7, 3, YELLOW)
    g.polygon([(1, 17), (8, 8), (13, 14), (16, 11), (23, 18), (23, 20), (1, 20)], GREEN)
    g.frame(0, 1, 24, 21, BLACK)
    return g


def folder(g, left, top, open_=False):
    g.fill(left, top, left + 7, top + 3, YELLOW)
    g.fill(left, top + 2, left + 18, top + 14, YELLOW)
    g.frame(left, top + 2, left + 18, top + 14, BLACK)
    g.line(left, top, left + 6, top, BLACK)
    g.line(left, top, left, top + 2, BLACK)
    g.line(left + 6, top, left + 7, top + 2, BLACK)
    if open_:
        g.polygon([(left + 3, top + 6), (left + 22, top + 6), (left + 18, top + 14), (left, top + 14)], OLIVE)


def select_directory():
    g = Glyph(24, 22)
    folder(g, 1, 3, open_=True)
    g.line(15, 2, 22, 2, NAVY)
    g.line(22, 2, 22, 7, NAVY)
    g.line(20, 5, 22, 7, NAVY)
    return g


def balloon(g, colour, mark, mark_colour):
    g.disc(11, 10, 9.5, colour)
    g.ring(11, 10, 9.5, BLACK)
    g.pattern(11 - len(mark[0]) // 2, 10 - len(mark) // 2, mark, {'X': mark_colour})


QUESTION = ["..XXXX..", ".XX..XX.", "......XX", ".....XX.", "....XX..", "...XX...", "........",
            "...XX...", "...XX..."]
EXCLAMATION = ["XX", "XX", "XX", "XX", "XX", "XX", "..", "XX", "XX"]
INFORMATION = [".XX.", ".XX.", "....", "XXX.", ".XX.", ".XX.", ".XX.", ".XX.", "XXXX"]


def confirm_dialog():
    g = Glyph(24, 22)
    balloon(g, WHITE, QUESTION, NAVY)
    g.polygon([(5, 17), (9, 18), (3, 22)], WHITE)
    g.line(3, 21, 5, 17, BLACK)
    return g


def warning_dialog():
    g = Glyph(24, 22)
    g.polygon([(12, 0), (24, 21), (0, 21)], BLACK)
    g.polygon([(12, 2.5), (22, 20), (2, 20)], YELLOW)
    g.pattern(11, 7, EXCLAMATION, {'X': BLACK})
    return g


def information_dialog():
    g = Glyph(24, 22)
    balloon(g, WHITE, INFORMATION, BLUE)
    return g


def stop_dialog():
    g = Glyph(24, 22)
    g.disc(12, 11, 10, RED)
    g.ring(12, 11, 10, MAROON)
    for d in range(-1, 2):
        g.line(7 + d, 6, 17 + d, 16, WHITE)
        g.line(17 + d, 6, 7 + d, 16, WHITE)
    return g


def key(g, left, top):
    g.ring(left + 4, top + 4, 4, OLIVE)
    g.ring(left + 4, top + 4, 3, YELLOW)
    g.fill(left + 8, top + 3, left + 19, top + 6, YELLOW)
    g.line(left + 8, top + 6, left + 18, top + 6, OLIVE)
    g.fill(left + 14, top + 6, left + 16, top + 9, YELLOW)
    g.fill(left + 17, top + 6, left + 19, top + 10, YELLOW)


def password_dialog():
    g = Glyph(24, 22)
    g.fill(0, 13, 24, 21, WHITE)
    g.frame(0, 13, 24, 21, BLACK)
    for i in range(4):
        g.pattern(2 + i * 5, 15, [".X.", "XXX", ".X."], {'X': BLACK})
    key(g, 2, 1)
    return g


def login_dialog():
    g = Glyph(24, 22)
    g.disc(8, 5, 4, OLIVE)
    g.disc(8, 5, 3, YELLOW)
    g.polygon([(1, 21), (2, 13), (5, 10), (11, 10), (14, 13), (15, 21)], BLUE)
    key(g, 4, 12)
    return g


def image_view_dialog():
    g = Glyph(26, 24)
    g.fill(1, 1, 19, 17, AQUA)
    g.polygon([(1, 14), (7, 7), (12, 12), (19, 6), (19, 17), (1, 17)], GREEN)
    g.frame(0, 0, 20, 18, BLACK)
    g.disc(16, 14, 5, WHITE)
    g.ring(16, 14, 5, BLACK)
    g.ring(16, 14, 4, GRAY)
    for d in range(3):
        g.line(20 + d, 19, 24 + d, 23, BLACK)
    return g


def calculator(g, left, top):
    g.fill(left, top, left + 16, top + 22, GRAY)
    g.frame(left, top, left + 16, top + 22, BLACK)
    g.fill(left + 2, top + 2, left + 14, top + 6, LIME)
    g.frame(left + 2, top + 2, left + 14, top + 6, BLACK)
    for row in range(4):
        for col in range(3):
            x, y = left + 2 + col * 4, top + 8 + row * 3
            g.fill(x, y, x + 3, y + 2, WHITE if (row, col) != (3, 2) else RED)


def calculator_dialog():
    g = Glyph(24, 22)
    calculator(g, 4, 0)
    return g


def calculator_dialog_modal():
    g = Glyph(28, 26)
    g.fill(0, 0, 28, 24, SILVER)
    g.frame(0, 0, 28, 24, BLACK)
    g.fill(1, 1, 27, 5, NAVY)
    g.fill(23, 2, 26, 4, SILVER)
    calculator(g, 6, 6)
    g.fill(6, 22, 22, 23, GRAY)
    return g


def speaker():
    g = Glyph(32, 28)
    g.fill(4, 10, 10, 18, GRAY)
    g.frame(4, 10, 10, 18, BLACK)
    g.polygon([(10, 10), (17, 3), (17, 25), (10, 18)], SILVER)
    g.line(10, 10, 17, 3, BLACK)
    g.line(17, 3, 17, 25, BLACK)
    g.line(10, 18, 17, 25, BLACK)
    for r in (5, 9, 13):
        for step in range(-7, 8):
            a = step * math.pi / 24
            g.dot(round(18 + r * math.cos(a)), round(14 + r * math.sin(a)), NAVY)
    return g


GLYPHS = {
    'BtnLabels': labels, 'BtnButtons': buttons, 'BtnListBoxes': list_boxes, 'BtnPanels': panels,
    'BtnColorGrid': colour_grid, 'BtnImages': images, 'BtnSelectDirectory': select_directory,
    'BtnConfirmDialog': confirm_dialog, 'BtnWarningDialog': warning_dialog,
    'BtnInformationDialog': information_dialog, 'BtnStopDialog': stop_dialog,
    'BtnPasswordDialog': password_dialog, 'BtnLoginDialog': login_dialog,
    'BtnImageViewDialog': image_view_dialog, 'BtnCalculatorDialog': calculator_dialog,
    'BtnCalculatorDialogModal': calculator_dialog_modal,
}


def form_data(data):
    """The bytes as a form file writes binary data: hex in lines of 64 digits."""
    digits = data.hex().upper()
    lines = [digits[i:i + 64] for i in range(0, len(digits), 64)]
    return '{\n' + '\n'.join('      ' + line for line in lines) + '}'


def update_form(path, data_of):
    """Replaces the binary property (Glyph.Data, Picture.Data) of each object named in data_of."""
    text = open(path, encoding='utf-8').read()
    for (name, prop), data in data_of.items():
        pattern = re.compile(r'(object ' + name + r': \w+\n(?:(?!\s*object ).*\n)*?\s*' +
                             re.escape(prop) + r' = )\{[^}]*\}')
        text, count = pattern.subn(lambda m: m.group(1) + form_data(data), text)
        if count != 1:
            sys.exit(f'{path}: no {prop} of {name}')
    open(path, 'w', encoding='utf-8').write(text)


def glyph_data(name, draw):
    glyph = draw()
    if glyph.pixels[-1][0] != GROUND:
        sys.exit(f'{name}: the bottom-left pixel must be the ground')
    return glyph.bmp()


def bitmap(draw):
    return pictures.picture_data('TBitmap', draw().bmp())


def main():
    if len(sys.argv) != 1:
        sys.exit('usage: make_glyphs.py')
    demo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    forms = {
        'Main.dfm': {**{(name, 'Glyph.Data'): glyph_data(name, draw) for name, draw in GLYPHS.items()},
                     ('ImageViewDialog', 'Picture.Data'): bitmap(pictures.image_view_badge)},
        'Btns.dfm': {('BtnSpeedDemo', 'Glyph.Data'): glyph_data('BtnSpeedDemo', speaker)},
        'Labels.dfm': {('ClockImage', 'Picture.Data'):
                       pictures.picture_data('TIcon', pictures.clock_icon())},
        'Images.dfm': {
            ('ImgBackground', 'Picture.Data'): bitmap(pictures.background_texture),
            ('ImgPlatform', 'Picture.Data'): bitmap(pictures.platform_logo),
            ('ImgOmbrix', 'Picture.Data'): bitmap(pictures.ombrix_logo),
        },
        'KelAbout.dfm': {
            ('ImgLogo', 'Picture.Data'): bitmap(pictures.about_logo),
            ('ImgBar', 'Picture.Data'): bitmap(pictures.about_strip),
        },
    }
    for form, data_of in forms.items():
        update_form(os.path.join(demo, form), data_of)


if __name__ == '__main__':
    main()
