/*
 * Draws text into the context's bitmap, clipped to what the bitmap, clipTo and the context's own
 * regions have in common.
 */
#include "platform/user/ContextText.h"

#include "platform/gdi/TextPlacement.h"
#include "platform/gdi/TextRenderer.h"

void DrawTextLine(DC& dc, const Font& font, TColor color, TPoint at, std::string_view utf8, const TRect* clipTo) {
  if (utf8.empty()) return;
  const TPoint origin = dc.DeviceOrigin();
  const Bitmap& target = dc.Target();
  // Built in bitmap coordinates, so everything given in context coordinates is shifted by the
  // origin before it is combined.
  Region clip = Region::Rect(0, 0, target.Width(), target.Height());
  if (clipTo) clip.CombineWith(Region::Rect(clipTo->Offset(origin.X, origin.Y)), RGN_AND);
  if (dc.DeviceClip()) clip.CombineWith(dc.DeviceClip()->Offsetted(origin.X, origin.Y), RGN_AND);
  if (dc.ClipRgn()) clip.CombineWith(dc.ClipRgn()->Offsetted(origin.X, origin.Y), RGN_AND);
  RenderText(TextTarget(dc.Target(), &clip, origin), font, TextColors(ColorToRGB(color)), TA_LEFT | TA_TOP, at, utf8);
}
