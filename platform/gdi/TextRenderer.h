#pragma once
// Drawing text into a bitmap: glyphs from the font's cache composited through pixman, the
// background cell, underline and strike-out, all turned with the font's escapement.

#include <string_view>

#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Region.h"

// Text alignment: how the reference point relates to the text.
constexpr unsigned TA_NOUPDATECP = 0, TA_UPDATECP = 1;
constexpr unsigned TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6;
constexpr unsigned TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24;
// The text reads right to left as a whole (see BidiText.h); its alignment stays as given.
constexpr unsigned TA_RTLREADING = 256;

// ExtTextOut options.
constexpr unsigned ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004, ETO_RTLREADING = 0x0080;

// What text is drawn into: a bitmap, the clip region in bitmap pixels (none: the whole bitmap)
// and the bitmap position of the logical origin.
struct TextTarget {
  TextTarget(Bitmap& bm, const Region* clipRegion = nullptr, TPoint at = {})
      : bitmap(bm), clip(clipRegion), origin(at) {}
  Bitmap& bitmap;
  const Region* clip = nullptr;
  TPoint origin;
};

struct TextColors {
  TextColors(COLORREF textColor = 0, COLORREF backgroundColor = 0xFFFFFF, bool opaqueCells = false)
      : text(textColor), background(backgroundColor), opaque(opaqueCells) {}
  COLORREF text = 0;
  COLORREF background = 0xFFFFFF;
  bool opaque = false;  // fill each character cell with the background colour first
};

// Draws one line of text at the reference point (logical coordinates) with the text alignment
// (TA_...). `rect` is the ExtTextOut rectangle for ETO_OPAQUE and ETO_CLIPPED. Returns where the
// current position moves for TA_UPDATECP.
TPoint RenderText(const TextTarget& target, const Font& font, const TextColors& colors, unsigned align,
                  TPoint reference, std::string_view utf8, unsigned options = 0, const TRect* rect = nullptr);

// DrawText: formats the text into the rectangle (DT_... flags) and draws it, or with DT_CALCRECT
// only updates the rectangle. Returns the height of the text.
int RenderFormattedText(const TextTarget& target, const Font& font, const TextColors& colors,
                        std::string_view utf8, TRect& rect, unsigned format);

// Fills a region (logical coordinates) with a colour, within the target's clip.
void FillTextRegion(const TextTarget& target, const Region& region, COLORREF color);
