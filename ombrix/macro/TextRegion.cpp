/*
 * Builds a logical font and records text drawn with it as a path, which becomes the region.
 */
#include "ombrix/macro/TextRegion.h"

#include "platform/gdi/DC.h"

LogFont TextRegionFont(const TFont& font, int angle, int weight) {
  LogFont lf = font.GetLogFont();
  lf.lfWidth = 0;
  lf.lfEscapement = lf.lfOrientation = angle;
  // Zero counts as a given weight; only negative values fall back to the style.
  lf.lfWeight = weight >= 0 ? weight : font.Style().Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  return lf;
}

std::optional<Region> TextOutlineRegion(const LogFont& font, std::string_view text, bool transparent) {
  // A path is recorded, not drawn: the context's own pixels do not matter.
  Bitmap surface(1, 1);
  DC dc(surface);
  dc.SelectObject(Font(font));
  dc.BeginPath();
  // Must precede TextOut, since a device context starts out opaque.
  if (transparent) dc.SetBkMode(TRANSPARENT);
  dc.TextOut(0, 0, text);
  dc.EndPath();
  return dc.PathToRegion();
}
