#pragma once
// Helpers for text tests that look at pixels: a pinned face with hinting off (hinted pixels move
// between FreeType versions), and the ink a drawing left on a white bitmap.

#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Font.h"

class UnhintedText : public ::testing::Test {
protected:
  void SetUp() override { SetFontHinting(false); }
  void TearDown() override { SetFontHinting(true); }

  static LogFont Face(int height, const char* name = "Arial", int escapement = 0) {
    LogFont lf;
    lf.lfHeight = height;
    lf.lfEscapement = lf.lfOrientation = escapement;
    lf.lfFaceName = name;
    return lf;
  }
  static Bitmap White(int width, int height, TPixelFormat format = pf32bit) {
    Bitmap bm(width, height, format);
    bm.Fill(0xFFFFFF);
    return bm;
  }
};

struct Ink {
  int count = 0;
  TRect box;  // bounding box of the pixels that are not `paper`

  static Ink Of(const Bitmap& bm, COLORREF paper = 0xFFFFFF) {
    Ink ink;
    for (int y = 0; y < bm.Height(); ++y)
      for (int x = 0; x < bm.Width(); ++x) {
        if (bm.Pixel(x, y) == paper) continue;
        if (ink.count++ == 0) ink.box = {x, y, x + 1, y + 1};
        ink.box = {std::min(ink.box.Left, x), std::min(ink.box.Top, y), std::max(ink.box.Right, x + 1),
                   std::max(ink.box.Bottom, y + 1)};
      }
    return ink;
  }
};

inline std::string Describe(const TRect& r) {
  return "{" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + "}";
}

inline bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}
