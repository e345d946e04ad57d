/*
 * Checks the operations of DC that transfer pixels from a bitmap or brush to a destination:
 * BitBlt, PatBlt, StretchBlt, TransparentBlt and DrawIconEx. The tests set up small pictures, draw
 * through a DC attached to the destination bitmap, then read that bitmap directly. Between them
 * they cover the raster operations, the mapping of coordinates and clips, overlapping copies,
 * mirroring and icon masks or alpha. Pictures are rows of letters, one per pixel, such as r for
 * red and a dot for white.
 */
#include <gtest/gtest.h>

#include "platform/gdi/DC.h"
#include "platform/gdi/tests/PixelPictures.h"

TEST(DCBlit, RasterOperationsCombineSourcePatternAndDestination) {
  const COLORREF S = RGB(0x0F, 0xF0, 0x33), D = RGB(0x55, 0x55, 0xAA), P = RGB(0xFF, 0x00, 0x0F);
  // Complementing a COLORREF also sets its unused top byte, so expected values with ~ are cut back
  // to 24 bits. For SRCERASE, S & ~D gives 0x0F & 0xAA = 0x0A, 0xF0 & 0xAA = 0xA0 and 0x33 & 0x55
  // = 0x11.
  constexpr COLORREF kRgb = 0xFFFFFF;
  struct Case {
    const char* name;
    DWORD rop;
    COLORREF expected;
  };
  const Case cases[] = {
      {"SRCCOPY", SRCCOPY, S},
      {"SRCAND", SRCAND, S & D},
      {"SRCPAINT", SRCPAINT, S | D},
      {"SRCINVERT", SRCINVERT, S ^ D},
      {"SRCERASE", SRCERASE, S & ~D & kRgb},
      {"NOTSRCCOPY", NOTSRCCOPY, ~S & kRgb},
      {"NOTSRCERASE", NOTSRCERASE, ~(S | D) & kRgb},
      {"MERGECOPY", MERGECOPY, P & S},
      {"MERGEPAINT", MERGEPAINT, (~S | D) & kRgb},
      {"DSTINVERT", DSTINVERT, ~D & kRgb},
      {"PATCOPY", PATCOPY, P},
      {"PATINVERT", PATINVERT, P ^ D},
      {"PATPAINT", PATPAINT, (P | ~S | D) & kRgb},
      {"BLACKNESS", BLACKNESS, 0},
      {"WHITENESS", WHITENESS, kRgb},
  };
  // Same formats take a straight copy where they can; mixed ones go pixel by pixel.
  for (TPixelFormat destFormat : {pf32bit, pf24bit})
    for (TPixelFormat sourceFormat : {pf32bit, pf24bit})
      for (const Case& c : cases) {
        // The pixels beside S have another colour, so reading the wrong source column changes the
        // result.
        Bitmap source = Blank(3, 1, RGB(1, 2, 3), sourceFormat);
        source.SetPixel(1, 0, S);
        Bitmap dest = Blank(3, 2, D, destFormat);
        DC dc(dest);
        dc.SelectObject(Brush(P));
        dc.BitBlt(2, 1, 1, 1, source, 1, 0, c.rop);
        EXPECT_EQ(dest.Pixel(2, 1), c.expected) << c.name << " " << destFormat << sourceFormat;
        // The neighbours to the left and above must keep D: the transfer is one pixel in size.
        EXPECT_EQ(dest.Pixel(1, 1), D) << c.name;
        EXPECT_EQ(dest.Pixel(2, 0), D) << c.name;
      }
}

TEST(DCBlit, PatternOperationsUseTheHatchWithItsBackgroundAndANullBrushDoesNothing) {
  Bitmap dest = Blank(8, 1, RGB(0, 255, 0));
  DC dc(dest);
  // The vertical hatch has its line in column 4 of the cell; the gaps take the background colour,
  // here red.
  dc.SelectObject(Brush::Hatched(HS_VERTICAL, clBlack));
  dc.SetBkColor(clRed);
  dc.PatBlt(0, 0, 8, 1, PATCOPY);
  EXPECT_EQ(Picture(dest), Rows{"rrrr#rrr"});
  dc.SelectObject(Brush::Null());
  dc.PatBlt(0, 0, 8, 1, PATINVERT);
  EXPECT_EQ(Picture(dest), Rows{"rrrr#rrr"});
  dc.PatBlt(0, 0, 2, 1, DSTINVERT);  // needs no pattern
  EXPECT_EQ(Picture(dest), Rows{"ccrr#rrr"});
}

TEST(DCBlit, SourceOutsideItsBitmapLeavesTheDestination) {
  const Bitmap source = FromPicture({"rg", "b#"});
  for (DWORD rop : {SRCCOPY, NOTSRCCOPY}) {  // the straight copy and the pixel-by-pixel path
    Bitmap dest = Blank(4, 4, clWhite);
    DC dc(dest);
    // With the source origin at (-1, -1), destination (1, 1) reads source (0, 0). Only the middle
    // 2x2 block has source pixels, and the second call has none at all.
    dc.BitBlt(0, 0, 4, 4, source, -1, -1, rop);
    dc.BitBlt(0, 0, 4, 4, source, -100000, 2000000, rop);
    const Rows expected =
        rop == SRCCOPY ? Rows{"....", ".rg.", ".b#.", "...."} : Rows{"....", ".cm.", ".y..", "...."};
    EXPECT_EQ(Picture(dest), expected) << rop;
  }
}

TEST(DCBlit, CopyWithinOneBitmapReadsThePixelsAsTheyWere) {
  Bitmap b = FromPicture({"rgb#...."});
  DC dc(b);
  // Source and destination overlap. Copying left to right in place would read pixels already
  // overwritten and smear the first red along the row.
  dc.BitBlt(1, 0, 7, 1, dc, 0, 0, SRCCOPY);  // scrolling right by one
  EXPECT_EQ(Picture(b), Rows{"rrgb#..."});
  dc.BitBlt(0, 0, 7, 1, b, 1, 0, SRCINVERT);  // and the generic path, overlapping the other way
  EXPECT_EQ(b.Pixel(0, 0), RGB(255, 0, 0) ^ RGB(255, 0, 0));
  EXPECT_EQ(b.Pixel(1, 0), RGB(255, 0, 0) ^ RGB(0, 255, 0));
}

TEST(DCBlit, BothContextsOriginsAndTheDestinationClipApply) {
  Bitmap sourceBitmap = FromPicture({"....", ".rg.", ".b#.", "...."});
  DC source(sourceBitmap, TPoint{1, 1}, std::nullopt);  // its (0, 0) is the red pixel
  Bitmap destBitmap = Blank(5, 4);
  DC dest(destBitmap, TPoint{1, 0}, std::nullopt);
  dest.SetWindowOrgEx(-1, 0);
  // Logical x gains 1 from the window origin and 1 from the device origin, so logical column 0 is
  // bitmap column 2.
  dest.IntersectClipRect({1, 0, 2, 3});  // logical column 1 is bitmap column 3
  dest.BitBlt(0, 1, 2, 2, source, 0, 0, SRCCOPY);
  EXPECT_EQ(Picture(destBitmap), (Rows{".....", "...g.", "...#.", "....."}));
  // Without the clip the same call also fills bitmap column 2, which shows that the clip alone
  // held it back.
  dest.SelectClipRgn(std::nullopt);
  dest.BitBlt(0, 1, 2, 2, source, 0, 0, SRCCOPY);
  EXPECT_EQ(Picture(destBitmap), (Rows{".....", "..rg.", "..b#.", "....."}));
}

TEST(DCBlit, StretchKeepsWholePixelsAndMirrors) {
  const Bitmap source = FromPicture({"rg#", "b.r"});
  struct Case {
    const char* name;
    int x, y, width, height, sx, sy, sw, sh;
    Rows expected;
  };
  // A negative extent runs left or up from its start: x = 3 with width -3 covers columns 2 to 0.
  // Mirroring on both sides cancels out. When halving, destination column 1 takes source column 1
  // * 3 / 2 = 1, and pixels are dropped, not averaged.
  const Case cases[] = {
      {"doubled", 0, 0, 6, 4, 0, 0, 3, 2, {"rrgg##", "rrgg##", "bb..rr", "bb..rr"}},
      {"halved", 0, 0, 2, 1, 0, 0, 3, 2, {"rg....", "......", "......", "......"}},
      {"mirrored by the destination", 3, 0, -3, 2, 0, 0, 3, 2, {"#gr...", "r.b...", "......", "......"}},
      {"mirrored by the source", 0, 0, 3, 2, 3, 2, -3, -2, {"r.b...", "#gr...", "......", "......"}},
      {"mirrored by both", 3, 0, -3, 1, 3, 0, -3, 1, {"rg#...", "......", "......", "......"}},
      {"empty", 0, 0, 0, 4, 0, 0, 3, 2, {"......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    Bitmap dest = Blank(6, 4);
    DC dc(dest);
    dc.StretchBlt(c.x, c.y, c.width, c.height, source, c.sx, c.sy, c.sw, c.sh, SRCCOPY);
    EXPECT_EQ(Picture(dest), c.expected) << c.name;
  }
}

TEST(DCBlit, TransparentDrawingSkipsOneColour) {
  const Bitmap source = FromPicture({"g#g", "#g#"});
  Bitmap dest = Blank(6, 2, RGB(255, 0, 0));
  DC dc(dest);
  // Stretching doubles the columns, so "g#g" covers six pixels; where the source is lime the red
  // destination shows through.
  dc.TransparentBlt(0, 0, 6, 2, source, 0, 0, 3, 2, clLime);
  EXPECT_EQ(Picture(dest), (Rows{"rr##rr", "##rr##"}));
}

TEST(DCBlit, IconMaskClearsThenColourInverts) {
  // White mask pixels keep the destination, which the colour then inverts where it is not
  // black; black mask pixels take the colour.
  const Bitmap mask = FromPicture({".#", ".#"});
  const Bitmap color = FromPicture({"#r", "b#"});
  struct Case {
    int size;
    Rows expected;
  };
  // Size 0 draws the icon at its own 2x2 size, size 4 doubles it. The result is (destination AND
  // mask) XOR colour: at the lower left, green kept by the white mask and inverted by blue gives
  // cyan.
  const Case cases[] = {{0, {"grgg", "c#gg", "gggg", "gggg"}}, {4, {"ggrr", "ggrr", "cc##", "cc##"}}};
  for (const Case& c : cases) {
    Bitmap dest = Blank(4, 4, RGB(0, 255, 0));
    DC dc(dest);
    dc.DrawIconEx(0, 0, color, mask, c.size, c.size);
    EXPECT_EQ(Picture(dest), c.expected) << c.size;
  }
}

TEST(DCBlit, IconsDrawThroughTheirMaskOrBlendByTheirAlpha) {
  const Icon masked(FromPicture({"#r", "b#"}), FromPicture({".#", ".#"}, kBasicKey, pf24bit));
  Bitmap dest = Blank(2, 2, RGB(0, 255, 0));
  DC dc(dest);
  dc.DrawIconEx(0, 0, masked, 0, 0);
  EXPECT_EQ(Picture(dest), (Rows{"gr", "c#"}));

  Bitmap color(3, 1);
  const std::uint8_t alphas[] = {0, 128, 255};
  for (int x = 0; x < 3; ++x) {
    color.SetPixel(x, 0, RGB(255, 0, 0));
    color.ScanLine(0)[x * 4 + 3] = alphas[x];
  }
  // The mask is white throughout, so drawing through it would turn the white page cyan. The
  // expected pinks can come only from alpha.
  const Icon blended(color, Blank(3, 1, clWhite, pf24bit), true);
  Bitmap page = Blank(6, 1);
  DC pageDc(page);
  pageDc.DrawIconEx(0, 0, blended, 6, 1);  // each pixel doubled
  EXPECT_EQ(page.Pixel(1, 0), RGB(255, 255, 255));
  // Alpha 128 leaves 255 - 128 = 127 parts of the white page in green and blue, while red stays
  // 255.
  EXPECT_EQ(page.Pixel(2, 0), RGB(255, 127, 127));
  EXPECT_EQ(page.Pixel(3, 0), RGB(255, 127, 127));
  EXPECT_EQ(page.Pixel(4, 0), RGB(255, 0, 0));
  EXPECT_EQ(page.ScanLine(0)[4 * 4 + 3], 0);  // a drawn colour
}
