#pragma once
// Tiny bitmaps written and read as rows of characters, one character a pixel, so that a test
// states the exact pixels it expects and a failure shows where they differ.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/Bitmap.h"

using Rows = std::vector<std::string>;

struct PixelKey {
  std::vector<std::pair<char, COLORREF>> colors;

  char CharOf(COLORREF c) const {
    for (const auto& [ch, color] : colors)
      if (color == c) return ch;
    return '?';
  }
  COLORREF ColorOf(char ch) const {
    for (const auto& [key, color] : colors)
      if (key == ch) return color;
    return 0;
  }
};

// '.' white, '#' black, and the primary and secondary colours.
inline const PixelKey kBasicKey{{{'.', RGB(255, 255, 255)}, {'#', RGB(0, 0, 0)},
                                 {'r', RGB(255, 0, 0)}, {'g', RGB(0, 255, 0)},
                                 {'b', RGB(0, 0, 255)}, {'c', RGB(0, 255, 255)},
                                 {'m', RGB(255, 0, 255)}, {'y', RGB(255, 255, 0)}}};

inline Rows Picture(const Bitmap& b, const PixelKey& key = kBasicKey) {
  Rows rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    for (int x = 0; x < b.Width(); ++x) row += key.CharOf(b.Pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

inline Bitmap FromPicture(const Rows& rows, const PixelKey& key = kBasicKey,
                          TPixelFormat format = pf32bit) {
  Bitmap b(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
           format);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, key.ColorOf(rows[y][x]));
  return b;
}

inline Bitmap Blank(int width, int height, COLORREF color = RGB(255, 255, 255),
                    TPixelFormat format = pf32bit) {
  Bitmap b(width, height, format);
  b.Fill(color);
  return b;
}
