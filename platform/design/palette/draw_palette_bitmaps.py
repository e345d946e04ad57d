#!/usr/bin/env python3
"""Draws the palette bitmaps of the platform's own pages, Standard, Additional and Dialogs
(tools/palette_bitmaps.py). Run it after changing a picture; the BMP files it writes beside it
are kept in the repository."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from bitmap16 import (AQUA, BLACK, BLUE, FUCHSIA, GRAY, GREEN, LIME, MAROON, NAVY, OLIVE,  # noqa: E402
                      PURPLE, RED, SILVER, TEAL, WHITE, YELLOW)
from palette_bitmaps import dialog_frame, letter_a, text_line, write_palette_bitmaps  # noqa: E402


def main_menu(p):
    p.fill(1, 3, 23, 8, WHITE)
    p.frame(1, 3, 23, 8, GRAY)
    p.fill(2, 4, 9, 7, NAVY)
    text_line(p, 3, 5, 8, WHITE)
    text_line(p, 11, 5, 21)
    p.fill(2, 8, 15, 21, WHITE)
    p.frame(2, 8, 15, 21, BLACK)
    for y in (11, 14, 17):
        text_line(p, 4, y, 13)


def popup_menu(p):
    p.fill(5, 5, 21, 21, GRAY)
    p.fill(3, 3, 19, 19, WHITE)
    p.frame(3, 3, 19, 19, BLACK)
    p.fill(4, 9, 18, 13, NAVY)
    text_line(p, 5, 6, 16)
    text_line(p, 5, 11, 16, WHITE)
    text_line(p, 5, 16, 16)
    # the mouse pointer that called it
    p.polygon([(15, 14), (15, 23), (17, 21), (19, 24), (20, 23), (18, 20), (21, 20)], WHITE)
    p.line(15, 14, 15, 22, BLACK)
    p.line(15, 14, 21, 20, BLACK)


def label(p):
    p.line(4, 20, 11, 3, BLACK)
    p.line(5, 20, 12, 3, BLACK)
    p.line(12, 3, 19, 20, BLACK)
    p.line(13, 3, 20, 20, BLACK)
    p.fill(8, 13, 17, 15, BLACK)


def edit(p):
    p.sunken(1, 6, 23, 18)
    text_line(p, 4, 12, 13)
    p.line(15, 8, 15, 15, BLACK)
    p.line(14, 8, 16, 8, BLACK)
    p.line(14, 15, 16, 15, BLACK)


def button(p):
    p.raised(1, 5, 23, 19)
    p.frame(0, 4, 24, 20, BLACK)
    p.pattern(8, 9, ["###.#..#", "#.#.#.#.", "#.#.##..", "#.#.#.#.", "###.#..#"], {'#': BLACK})


def check_mark(p, x, y, c=BLACK):
    """A tick 7 wide and 5 high, its top left at (x, y)."""
    for dx, dy in ((0, 2), (1, 3), (2, 4), (3, 3), (4, 2), (5, 1), (6, 0)):
        p.dot(x + dx, y + dy, c)
        p.dot(x + dx, y + dy + 1, c)


def check_box(p):
    p.sunken(2, 6, 15, 19)
    check_mark(p, 5, 9)
    text_line(p, 17, 12, 23)


RADIO = ["....gggg....", "..ggkkkkgg..", ".gkkwwwwkkw.", ".gkwwwwwwsw.", "gkwwwwwwwwsw",
         "gkwwwwwwwwsw", "gkwwwwwwwwsw", "gkwwwwwwwwsw", ".gkwwwwwwsw.", ".gsswwwwssw.",
         "..wwsssssw..", "....wwww...."]
DOT = [".##.", "####", "####", ".##."]


def radio_circle(p, left, top, checked):
    """A radio button's round field, 12 pixels across, its top left at (left, top)."""
    p.pattern(left, top, RADIO, {'g': GRAY, 'k': BLACK, 'w': WHITE, 's': SILVER})
    if checked:
        p.pattern(left + 4, top + 4, DOT, {'#': BLACK})


def radio_button(p):
    radio_circle(p, 2, 6, True)
    text_line(p, 16, 12, 23)


def list_box(p):
    p.sunken(1, 1, 23, 23)
    p.fill(3, 7, 16, 12, NAVY)
    for y, c in ((4, BLACK), (9, WHITE), (14, BLACK), (19, BLACK)):
        text_line(p, 4, y, 15, c)
    scroll_bar(p, 16, 3, 21)


def scroll_bar(p, left, top, bottom):
    """A vertical scroll bar 5 wide: the track and its two arrow buttons."""
    p.fill(left, top, left + 5, bottom, WHITE)
    for y in range(top, bottom):
        for x in range(left, left + 5):
            if (x + y) % 2:
                p.dot(x, y, SILVER)
    p.raised(left, top, left + 5, top + 5)
    p.raised(left, bottom - 5, left + 5, bottom)
    p.pattern(left + 1, top + 1, [".#.", "###"], {'#': BLACK})
    p.pattern(left + 1, bottom - 4, ["###", ".#."], {'#': BLACK})


def down_arrow(p, cx, y):
    p.line(cx - 2, y, cx + 2, y, BLACK)
    p.line(cx - 1, y + 1, cx + 1, y + 1, BLACK)
    p.dot(cx, y + 2, BLACK)


def combo_box(p):
    p.sunken(1, 2, 23, 12)
    text_line(p, 4, 7, 13)
    p.raised(14, 4, 21, 10)
    down_arrow(p, 17, 6)
    p.fill(2, 12, 22, 22, WHITE)
    p.frame(2, 12, 22, 22, BLACK)
    p.fill(3, 15, 21, 18, NAVY)
    text_line(p, 4, 14, 18)
    text_line(p, 4, 16, 18, WHITE)
    text_line(p, 4, 20, 18)


def etched(p, left, top, right, bottom):
    p.frame(left + 1, top + 1, right, bottom, WHITE)
    p.frame(left, top, right - 1, bottom - 1, GRAY)


def group_box(p):
    etched(p, 1, 5, 23, 22)
    p.fill(4, 3, 14, 8, SILVER)
    text_line(p, 5, 5, 13)


def radio_group(p):
    group_box(p)
    small = [".ggg.", "gwwww", "gwwww", "gwwww", ".www."]
    for top, checked in ((10, True), (16, False)):
        p.pattern(4, top, small, {'g': GRAY, 'w': WHITE})
        if checked:
            p.fill(6, top + 1, 7, top + 4, BLACK)
            p.fill(5, top + 2, 8, top + 3, BLACK)
        text_line(p, 11, top + 2, 20)
    p.dot(7, 13, BLACK)


def panel(p):
    p.raised(1, 4, 23, 20)
    p.frame(4, 7, 20, 17, GRAY)
    p.line(5, 16, 19, 16, WHITE)
    p.line(19, 8, 19, 16, WHITE)


def bit_btn(p):
    p.raised(1, 5, 23, 19)
    check_mark(p, 4, 9, GREEN)
    check_mark(p, 4, 10, GREEN)
    text_line(p, 13, 12, 20)


def speed_button(p):
    p.raised(4, 4, 20, 20)
    # an open folder
    p.fill(7, 8, 11, 10, YELLOW)
    p.fill(7, 10, 17, 16, YELLOW)
    p.frame(7, 10, 17, 16, OLIVE)
    p.line(7, 8, 10, 8, OLIVE)
    p.polygon([(9, 12), (18, 12), (16, 16), (7, 16)], OLIVE)
    p.polygon([(10, 13), (17, 13), (16, 15), (8, 15)], YELLOW)


def image(p):
    p.fill(2, 3, 22, 21, AQUA)
    p.disc(17, 8, 2.5, YELLOW)
    p.polygon([(2, 20), (8, 10), (14, 20)], OLIVE)
    p.polygon([(9, 20), (15, 13), (22, 20)], GREEN)
    # the dashed outline it shows while designed
    for x in range(1, 23):
        if x % 3:
            p.dot(x, 2, BLACK)
            p.dot(x, 21, BLACK)
    for y in range(2, 22):
        if y % 3:
            p.dot(1, y, BLACK)
            p.dot(22, y, BLACK)


def bevel(p):
    etched(p, 2, 2, 22, 22)
    p.line(5, 11, 18, 11, GRAY)
    p.line(5, 12, 18, 12, WHITE)
    p.line(11, 5, 11, 18, GRAY)
    p.line(12, 5, 12, 18, WHITE)


def spin_edit(p):
    p.sunken(1, 5, 23, 19)
    p.pattern(4, 9, ["#..###", "#....#", "#..###", "#..#..", "#..###"], {'#': BLACK})
    p.raised(14, 7, 21, 12)
    p.raised(14, 12, 21, 17)
    p.dot(17, 8, BLACK)
    p.line(16, 9, 18, 9, BLACK)
    p.line(16, 14, 18, 14, BLACK)
    p.dot(17, 15, BLACK)


def tabbed_notebook(p):
    p.raised(1, 8, 23, 22)
    for left, right in ((9, 15), (15, 21)):
        p.fill(left, 5, right, 8, SILVER)
        p.line(left, 5, right - 2, 5, WHITE)
        p.line(left, 5, left, 7, WHITE)
        p.line(right - 1, 6, right - 1, 7, BLACK)
    # the tab in front joins its page
    p.fill(1, 3, 9, 10, SILVER)
    p.line(1, 3, 7, 3, WHITE)
    p.line(1, 3, 1, 9, WHITE)
    p.line(8, 4, 8, 8, BLACK)
    text_line(p, 3, 6, 7)
    text_line(p, 4, 13, 19)
    text_line(p, 4, 16, 16)


def color_grid(p):
    colours = [BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GRAY,
               SILVER, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE]
    p.fill(1, 1, 23, 23, BLACK)
    for i, c in enumerate(colours):
        x, y = 2 + 5 * (i % 4), 2 + 5 * (i // 4)
        p.fill(x, y, x + 5, y + 5, c)
        p.frame(x, y, x + 5, y + 5, GRAY)
    # the chosen colour
    p.frame(17, 17, 22, 22, BLACK)
    p.frame(18, 18, 21, 21, WHITE)


def check_list_box(p):
    p.sunken(1, 1, 23, 23)
    for y, checked in ((4, True), (10, False), (16, True)):
        p.frame(4, y, 9, y + 5, BLACK)
        p.fill(5, y + 1, 8, y + 4, WHITE)
        if checked:
            p.pattern(5, y + 1, ["..#", "#.#", ".#."], {'#': BLACK})
        text_line(p, 11, y + 2, 16)
    scroll_bar(p, 16, 3, 21)


def timer(p):
    p.fill(10, 1, 14, 3, GRAY)
    p.line(12, 3, 12, 4, BLACK)
    p.disc(12, 14, 9, BLACK)
    p.disc(12, 14, 8, WHITE)
    for x, y in ((12, 7), (19, 14), (12, 21), (5, 14)):
        p.dot(x, y, BLACK)
    p.line(12, 14, 12, 8, BLACK)
    p.line(12, 14, 16, 11, RED)
    p.dot(12, 14, RED)


def folder(p, left, top, front):
    """A file folder 14 wide and 9 high; an open one shows its front flap tipped forward."""
    p.fill(left, top, left + 5, top + 2, YELLOW)
    p.fill(left, top + 1, left + 14, top + 9, YELLOW)
    p.frame(left, top + 1, left + 14, top + 9, OLIVE)
    p.line(left, top, left + 4, top, OLIVE)
    if front:
        p.polygon([(left + 3, top + 4), (left + 16, top + 4), (left + 13, top + 9), (left, top + 9)], OLIVE)
        p.polygon([(left + 4, top + 5), (left + 15, top + 5), (left + 13, top + 8), (left + 1, top + 8)],
                  YELLOW)


def open_dialog(p):
    dialog_frame(p)
    folder(p, 4, 9, True)


def save_dialog(p):
    dialog_frame(p)
    p.fill(6, 8, 18, 20, NAVY)
    p.fill(8, 8, 16, 12, SILVER)
    p.fill(13, 9, 15, 11, NAVY)
    p.fill(8, 14, 16, 20, WHITE)
    text_line(p, 9, 16, 15)
    p.dot(6, 8, SILVER)


def font_dialog(p):
    dialog_frame(p)
    p.line(3, 19, 8, 9, BLACK)
    p.line(4, 19, 9, 9, BLACK)
    p.line(9, 9, 14, 19, BLACK)
    p.line(10, 9, 15, 19, BLACK)
    p.line(6, 15, 12, 15, BLACK)
    letter_a(p, 15, 11, NAVY)


def color_dialog(p):
    dialog_frame(p)
    for i, c in enumerate((RED, LIME, BLUE, YELLOW, FUCHSIA, AQUA)):
        x, y = 4 + 6 * (i % 3), 9 + 6 * (i // 3)
        p.fill(x, y, x + 5, y + 5, c)
        p.frame(x, y, x + 5, y + 5, BLACK)


PICTURES = {
    "TMAINMENU": main_menu, "TPOPUPMENU": popup_menu, "TLABEL": label, "TEDIT": edit,
    "TBUTTON": button, "TCHECKBOX": check_box, "TRADIOBUTTON": radio_button, "TLISTBOX": list_box,
    "TCOMBOBOX": combo_box, "TGROUPBOX": group_box, "TRADIOGROUP": radio_group, "TPANEL": panel,
    "TBITBTN": bit_btn, "TSPEEDBUTTON": speed_button, "TIMAGE": image, "TBEVEL": bevel,
    "TSPINEDIT": spin_edit, "TTABBEDNOTEBOOK": tabbed_notebook, "TCOLORGRID": color_grid,
    "TCHECKLISTBOX": check_list_box, "TTIMER": timer,
    "TOPENDIALOG": open_dialog, "TSAVEDIALOG": save_dialog, "TFONTDIALOG": font_dialog,
    "TCOLORDIALOG": color_dialog,
}

if __name__ == "__main__":
    write_palette_bitmaps(PICTURES, os.path.dirname(os.path.abspath(__file__)))
