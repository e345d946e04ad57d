/*
 * Pins system colours to fixed RGB values, and colour names to their constants in both directions.
 */
#include <gtest/gtest.h>

#include "platform/core/Colors.h"

TEST(Colors, SystemColoursResolveThroughTheClassicPalette) {
  struct Case { TColor color; COLORREF rgb; };
  const Case cases[] = {
      {clBtnFace, RGB(212, 208, 200)},       {clBtnShadow, RGB(128, 128, 128)},
      {clBtnHighlight, RGB(255, 255, 255)},  {cl3DDkShadow, RGB(64, 64, 64)},
      {clActiveCaption, RGB(10, 36, 106)},   {clInactiveCaptionText, RGB(212, 208, 200)},
      {clInfoBk, RGB(255, 255, 225)},        {clHotLight, RGB(0, 0, 128)},
      {clRed, RGB(255, 0, 0)},               {0x00123456, 0x00123456},
  };
  // A plain value such as 0x00123456 comes back unchanged.
  for (const Case& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << std::hex << c.color;
  // System colours carry the top bit and an index in the low byte: 0x0F here, 0x13 below.
  EXPECT_EQ(clBtnFace, 0x8000000Fu);
  EXPECT_EQ(clInactiveCaptionText, 0x80000013u);
}

TEST(Colors, NamesRoundTripAndIgnoreCase) {
  for (TColor c : {clBlack, clNavy, clNone, clBtnFace, clCaptionText, clWindow})
    EXPECT_EQ(IdentToColor(*ColorToIdent(c)), c);
  // Lookup by name ignores case, and an unknown name gives nullopt instead of raising.
  EXPECT_EQ(IdentToColor("CLBTNFACE"), clBtnFace);
  EXPECT_EQ(IdentToColor("clNoSuchColour"), std::nullopt);
  EXPECT_EQ(ColorToIdent(0x123456), std::nullopt);
}
