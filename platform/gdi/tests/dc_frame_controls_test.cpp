/*
 * Draws caption buttons, push buttons, check boxes, radio buttons and scroll arrows through
 * DC::DrawFrameControl and compares chosen pixels with expected colours. Table rows name a control
 * type, a state, a size and the pixels to probe; Check paints one row on a fresh green bitmap with
 * a one-pixel margin, so a probe that reads green shows a spot left unpainted. A last test covers
 * the adjusted rectangle and the requests that are refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/DC.h"
#include "platform/gdi/tests/PixelPictures.h"

namespace {

// Green is the ground of the bitmaps and differs from the control colours, which is what lets a
// probe tell "not painted" from "painted as face".
constexpr COLORREF kHighlight = RGB(255, 255, 255), kFace = RGB(212, 208, 200),
                   kShadow = RGB(128, 128, 128), kDark = RGB(64, 64, 64), kText = RGB(0, 0, 0),
                   kGreen = RGB(0, 255, 0);

struct Probe {
  int x, y;
  COLORREF color;
};

// Right and bottom are exclusive, so a 16x14 control has its last pixel at (15, 13). Probes count
// from the control's own top left corner, not the bitmap's.
struct Case {
  const char* name;
  unsigned type, state;
  int width, height;
  std::vector<Probe> probes;
};

void Check(const Case& c) {
  Bitmap b = Blank(c.width + 2, c.height + 2, kGreen);
  DC dc(b);
  dc.SetWindowOrgEx(-1, -1);  // drawn at (0, 0) of the window, one pixel in on the bitmap
  TRect r{0, 0, c.width, c.height};
  // ASSERT_TRUE leaves Check alone, so a refused control skips its own probes while the caller's
  // loop still runs the remaining rows.
  ASSERT_TRUE(dc.DrawFrameControl(r, c.type, c.state)) << c.name;
  // No table row passes DFCS_ADJUSTRECT, so the rectangle must come back unchanged.
  EXPECT_EQ(r, (TRect{0, 0, c.width, c.height})) << c.name;
  for (const Probe& p : c.probes)
    EXPECT_EQ(dc.GetPixel(p.x, p.y), p.color) << c.name << " at " << p.x << "," << p.y;
  // Pixel takes bitmap coordinates, unlike dc.GetPixel above, which follows the window origin. (0,
  // 0) here is (-1, -1) to the DC, and (width + 1, height + 1) is (width, height), the first pixel
  // diagonally past the control.
  EXPECT_EQ(b.Pixel(0, 0), kGreen) << c.name << ": drawn outside its rectangle";
  EXPECT_EQ(b.Pixel(c.width + 1, c.height + 1), kGreen) << c.name << ": drawn outside";
}

}  // namespace

// Pushing moves the glyph one pixel right and down: the centre of the cross goes from (7, 6) to
// (8, 7). An inactive glyph is shadow coloured with a highlight copy one pixel further right and
// down, so (4, 9) is paired with (5, 10). In the scaled button, cell pixel (4, 4) starts at 7 + 2
// * 4 = 15, 5 + 2 * 4 = 13.
TEST(DCFrameControls, CaptionButtons) {
  // A caption button of the standard 16x14: the glyph's 9x9 cell lies at (3, 2).
  const Case cases[] = {
      {"close", DFC_CAPTION, DFCS_CAPTIONCLOSE, 16, 14,
       {{0, 0, kFace}, {1, 1, kHighlight}, {15, 13, kDark}, {14, 12, kShadow}, {15, 0, kDark},
        {0, 13, kDark}, {2, 2, kFace},
        // the cross: its centre, an arm and the face beside them
        {7, 6, kText}, {8, 6, kText}, {6, 6, kFace}, {9, 6, kFace}, {4, 3, kText}, {5, 3, kText},
        {6, 3, kFace}, {11, 9, kText}, {10, 9, kText}}},
      {"close pushed", DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_PUSHED, 16, 14,
       {{0, 0, kDark}, {1, 1, kShadow}, {15, 13, kHighlight}, {14, 12, kFace}, {8, 7, kText},
        {9, 7, kText}, {7, 7, kFace}, {4, 3, kFace}, {5, 4, kText}}},
      {"close inactive", DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_INACTIVE, 16, 14,
       {{7, 6, kShadow}, {4, 9, kShadow}, {5, 10, kHighlight}, {12, 10, kHighlight}}},
      {"minimise", DFC_CAPTION, DFCS_CAPTIONMIN, 16, 14,
       {{4, 9, kText}, {9, 10, kText}, {10, 9, kFace}, {4, 8, kFace}, {7, 6, kFace}}},
      {"maximise", DFC_CAPTION, DFCS_CAPTIONMAX, 16, 14,
       {{3, 2, kText}, {11, 3, kText}, {3, 10, kText}, {11, 10, kText}, {4, 4, kFace},
        {10, 9, kFace}}},
      {"restore", DFC_CAPTION, DFCS_CAPTIONRESTORE, 16, 14,
       {{5, 2, kText}, {3, 5, kText}, {4, 8, kFace}, {10, 7, kText}, {9, 5, kFace}}},
      {"help", DFC_CAPTION, DFCS_CAPTIONHELP, 16, 14,
       {{6, 10, kText}, {6, 8, kFace}, {5, 2, kText}, {4, 2, kFace}}},
      // Twice the height: the cell is 18x18 at (7, 5), each glyph pixel 2x2.
      {"close scaled", DFC_CAPTION, DFCS_CAPTIONCLOSE, 32, 28,
       {{15, 13, kText}, {18, 14, kText}, {14, 13, kFace}, {19, 13, kFace}, {9, 7, kText},
        {10, 8, kText}, {8, 7, kFace}}},
      // Smaller than the glyphs were drawn for: the 7x7 cell at (3, 2) keeps the frame's sides.
      {"maximise reduced", DFC_CAPTION, DFCS_CAPTIONMAX, 13, 11,
       {{3, 2, kText}, {9, 2, kText}, {9, 8, kText}, {3, 8, kText}, {6, 5, kFace}, {10, 5, kFace}}},
  };
  for (const Case& c : cases) Check(c);
}

// A checked push button and a checked third state have a chequered ground: where x + y is even the
// pixel is highlight, as at (2, 2), and where it is odd it is face, as at (3, 2).
TEST(DCFrameControls, Buttons) {
  // Check boxes stay square: in the 19x13 rectangle the box is 13 wide and starts at (19 - 13) / 2
  // = 3, so columns 2 and 16 remain green. The corners around a radio button's circle must remain
  // green too.
  const Case cases[] = {
      {"push", DFC_BUTTON, DFCS_BUTTONPUSH, 8, 6,
       {{0, 0, kHighlight}, {1, 1, kFace}, {7, 5, kDark}, {6, 4, kShadow}, {7, 0, kDark},
        {3, 3, kFace}}},
      {"push pushed", DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED, 8, 6,
       {{0, 0, kDark}, {1, 1, kShadow}, {7, 5, kHighlight}, {6, 4, kFace}, {3, 3, kFace}}},
      {"push checked", DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED, 8, 6,
       {{0, 0, kDark}, {2, 2, kHighlight}, {3, 2, kFace}, {3, 3, kHighlight}}},
      {"push flat", DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT, 8, 6,
       {{0, 0, kShadow}, {7, 5, kShadow}, {1, 1, kFace}}},
      {"check box", DFC_BUTTON, DFCS_BUTTONCHECK, 13, 13,
       {{0, 0, kShadow}, {1, 1, kDark}, {12, 12, kHighlight}, {11, 11, kFace}, {12, 0, kHighlight},
        {6, 6, kHighlight}, {3, 6, kHighlight}}},
      // The mark's 7x7 lies at (3, 3).
      {"check box checked", DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED, 13, 13,
       {{3, 6, kText}, {4, 6, kText}, {5, 6, kHighlight}, {9, 3, kText}, {8, 3, kHighlight},
        {5, 9, kText}, {1, 1, kDark}}},
      {"check box checked inactive", DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE,
       13, 13, {{3, 6, kShadow}, {5, 6, kFace}}},
      {"third state, checked", DFC_BUTTON, DFCS_BUTTON3STATE | DFCS_CHECKED, 13, 13,
       {{3, 6, kShadow}, {6, 6, kShadow}, {2, 2, kHighlight}, {3, 2, kFace}, {5, 5, kHighlight},
        {5, 6, kFace}}},
      {"third state, unchecked", DFC_BUTTON, DFCS_BUTTON3STATE, 13, 13,
       {{3, 6, kHighlight}, {6, 6, kHighlight}}},
      {"check box in a wide rectangle", DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED, 19, 13,
       {{3, 0, kShadow}, {2, 0, kGreen}, {15, 12, kHighlight}, {16, 12, kGreen}, {6, 6, kText}}},
      {"radio", DFC_BUTTON, DFCS_BUTTONRADIO, 12, 12,
       {{4, 0, kShadow}, {0, 4, kShadow}, {11, 7, kHighlight}, {7, 11, kHighlight}, {1, 4, kDark},
        {10, 7, kFace}, {5, 4, kHighlight}, {0, 0, kGreen}, {11, 11, kGreen}}},
      {"check box mono", DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_MONO, 13, 13,
       {{0, 0, kText}, {12, 12, kText}, {1, 1, kHighlight}, {11, 11, kHighlight}}},
      {"radio mono", DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_MONO, 12, 12,
       {{4, 0, kText}, {7, 11, kText}, {1, 4, kHighlight}, {0, 0, kGreen}}},
      {"radio checked", DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED, 12, 12,
       {{5, 4, kText}, {4, 5, kText}, {7, 6, kText}, {4, 4, kHighlight}, {0, 4, kShadow}}},
  };
  for (const Case& c : cases) Check(c);
}

// The up arrow has its tip at (7, 6) and its base on row 9 from column 4 to 10, since (16 - 7) / 2
// = 4 and (16 - 4) / 2 = 6. A pushed arrow moves by (1, 1) and the button gets a flat shadow
// border, where a pushed push button looks sunken.
TEST(DCFrameControls, ScrollArrows) {
  // The arrow of a 16x16 button is 7 pixels long and 4 deep, in the middle.
  const Case cases[] = {
      {"up", DFC_SCROLL, DFCS_SCROLLUP, 16, 16,
       {{0, 0, kFace}, {1, 1, kHighlight}, {15, 15, kDark}, {7, 6, kText}, {6, 6, kFace},
        {4, 9, kText}, {10, 9, kText}, {7, 10, kFace}}},
      {"down", DFC_SCROLL, DFCS_SCROLLDOWN, 16, 16,
       {{7, 9, kText}, {6, 9, kFace}, {4, 6, kText}, {10, 6, kText}}},
      {"combo box", DFC_SCROLL, DFCS_SCROLLCOMBOBOX, 16, 16, {{7, 9, kText}, {4, 6, kText}}},
      {"left", DFC_SCROLL, DFCS_SCROLLLEFT, 16, 16,
       {{6, 7, kText}, {6, 6, kFace}, {9, 4, kText}, {9, 10, kText}}},
      {"right", DFC_SCROLL, DFCS_SCROLLRIGHT, 16, 16,
       {{9, 7, kText}, {9, 6, kFace}, {6, 4, kText}, {6, 10, kText}}},
      {"up pushed goes flat", DFC_SCROLL, DFCS_SCROLLUP | DFCS_PUSHED, 16, 16,
       {{0, 0, kShadow}, {15, 15, kShadow}, {1, 1, kFace}, {8, 7, kText}, {7, 7, kFace}}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(DCFrameControls, AdjustRectAndUnknownParts) {
  Bitmap b = Blank(10, 10, kGreen);
  DC dc(b);
  TRect r{0, 0, 8, 6};
  // DFCS_ADJUSTRECT shrinks the rectangle to the interior, two pixels of edge on each side: 8x6
  // becomes 4x2 at (2, 2).
  EXPECT_TRUE(dc.DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT));
  EXPECT_EQ(r, (TRect{2, 2, 6, 4}));
  TRect other{0, 0, 8, 8};
  EXPECT_FALSE(dc.DrawFrameControl(other, DFC_CAPTION, 9));
  EXPECT_FALSE(dc.DrawFrameControl(other, DFC_MENU, 0));
  EXPECT_FALSE(dc.DrawFrameControl(other, 77, 0));
  // (7, 7) lies inside the 8x8 rectangle of the refused calls but below the push button, which
  // ends at row 5, so green here means the refused calls left it alone.
  EXPECT_EQ(b.Pixel(7, 7), kGreen);
}
