#!/usr/bin/env python3
"""Draws the palette bitmaps of the designer's Kellib package (tools/palette_bitmaps.py). Run it
after changing a picture; the BMP files it writes beside it are kept in the repository."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from bitmap16 import (AQUA, BLACK, BLUE, FUCHSIA, GRAY, GREEN, LIME, MAROON, NAVY, OLIVE,  # noqa: E402
                      RED, SILVER, TEAL, WHITE, YELLOW)
from palette_bitmaps import dialog_frame, letter_a, write_palette_bitmaps  # noqa: E402


def kel_label(p):
    letter_a(p, 9, 8, WHITE)
    letter_a(p, 8, 7, NAVY)


def kel_clock_label(p):
    p.disc(12, 12, 9, WHITE)
    p.ring(12, 12, 9, NAVY)
    p.line(12, 12, 12, 6, BLACK)
    p.line(12, 12, 16, 14, BLACK)


def kel_button(p):
    p.raised(2, 6, 22, 18)
    p.fill(6, 11, 10, 13, GREEN)
    p.line(14, 10, 18, 14, BLACK)
    p.line(18, 10, 14, 14, BLACK)


def kel_speed_button(p):
    p.raised(4, 4, 20, 20)
    p.polygon([(8, 8), (16, 12), (8, 16)], GREEN)


def kel_panel(p):
    p.raised(2, 3, 22, 21)
    p.frame(5, 6, 19, 18, GRAY)
    p.frame(6, 7, 20, 19, WHITE)


def kel_border(p):
    p.frame(2, 2, 22, 22, GRAY)
    p.frame(3, 3, 23, 23, WHITE)
    p.frame(6, 6, 18, 18, NAVY)


def kel_image(p):
    p.fill(2, 4, 22, 20, AQUA)
    p.disc(16, 9, 3, YELLOW)
    p.polygon([(2, 19), (9, 10), (15, 19)], GREEN)
    p.frame(2, 4, 22, 20, BLACK)


def list_lines(p, left):
    for i, y in enumerate((6, 10, 14, 18)):
        p.line(left, y, 18, y, WHITE if i == 1 else NAVY)


def kel_list_box(p):
    p.fill(2, 2, 22, 22, WHITE)
    p.fill(3, 8, 21, 13, NAVY)
    list_lines(p, 5)
    p.frame(2, 2, 22, 22, GRAY)


def kel_check_list_box(p):
    p.fill(2, 2, 22, 22, WHITE)
    for y in (5, 11, 17):
        p.frame(4, y, 8, y + 4, BLACK)
        p.line(10, y + 2, 19, y + 2, NAVY)
    p.line(5, 13, 7, 11, GREEN)
    p.frame(2, 2, 22, 22, GRAY)


def kel_url_label(p):
    letter_a(p, 4, 5, BLUE)
    letter_a(p, 12, 5, BLUE)
    p.line(3, 16, 20, 16, BLUE)


def kel_url_image(p):
    kel_image(p)
    p.line(3, 22, 21, 22, BLUE)


def kel_color_grid(p):
    colours = [[BLACK, MAROON, GREEN, OLIVE], [NAVY, FUCHSIA, TEAL, GRAY],
               [SILVER, RED, LIME, YELLOW], [BLUE, AQUA, WHITE, BLACK]]
    for row, line in enumerate(colours):
        for column, c in enumerate(line):
            p.fill(3 + 5 * column, 3 + 5 * row, 7 + 5 * column, 7 + 5 * row, c)
    p.frame(2, 2, 23, 23, BLACK)


def mark_dialog(colour, mark):
    def draw(p):
        dialog_frame(p)
        p.disc(8, 13, 4, colour)
        p.line(8, 11, 8, 13, mark)
        p.dot(8, 15, mark)
        p.fill(14, 15, 20, 18, SILVER)
        p.frame(14, 15, 20, 18, BLACK)
    return draw


def password_dialog(p):
    dialog_frame(p)
    p.fill(4, 11, 20, 15, WHITE)
    for x in (6, 10, 14):
        p.fill(x, 12, x + 2, 14, BLACK)


def login_dialog(p):
    dialog_frame(p)
    p.fill(4, 9, 20, 12, WHITE)
    p.fill(4, 14, 20, 17, WHITE)
    p.fill(6, 15, 8, 16, BLACK)


def directory_dialog(p):
    dialog_frame(p)
    p.fill(5, 11, 19, 19, YELLOW)
    p.fill(5, 9, 10, 11, YELLOW)
    p.frame(5, 11, 19, 19, OLIVE)


def image_view_dialog(p):
    dialog_frame(p)
    p.fill(4, 9, 20, 19, AQUA)
    p.polygon([(4, 18), (9, 12), (14, 18)], GREEN)


def calc_dialog(p):
    dialog_frame(p)
    p.fill(4, 9, 20, 11, WHITE)
    for row in range(3):
        for column in range(4):
            p.fill(4 + 4 * column, 13 + 3 * row, 7 + 4 * column, 15 + 3 * row, GRAY)


PICTURES = {
    "TKELLABEL": kel_label, "TKELCLOCKLABEL": kel_clock_label, "TKELBUTTON": kel_button,
    "TKELSPEEDBUTTON": kel_speed_button, "TKELPANEL": kel_panel, "TKELBORDER": kel_border,
    "TKELIMAGE": kel_image, "TKELLISTBOX": kel_list_box, "TKELCHECKLISTBOX": kel_check_list_box,
    "TKELURLLABEL": kel_url_label, "TKELURLIMAGE": kel_url_image, "TKELCOLORGRID": kel_color_grid,
    "TKELCONFIRMDIALOG": mark_dialog(BLUE, WHITE), "TKELWARNINGDIALOG": mark_dialog(YELLOW, BLACK),
    "TKELINFODIALOG": mark_dialog(WHITE, BLUE), "TKELSTOPDIALOG": mark_dialog(RED, WHITE),
    "TKELPASSWORDDIALOG": password_dialog, "TKELLOGINDIALOG": login_dialog,
    "TKELSELDIRDIALOG": directory_dialog, "TKELIMAGEVIEWDIALOG": image_view_dialog,
    "TKELCALCDIALOG": calc_dialog,
}

if __name__ == "__main__":
    write_palette_bitmaps(PICTURES, os.path.dirname(os.path.abspath(__file__)))
