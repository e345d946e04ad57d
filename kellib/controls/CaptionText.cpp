/*
 * Turns the library's alignments into what DrawText needs: a flag across, and a shifted rectangle
 * down.
 */
#include "kellib/controls/CaptionText.h"

unsigned AlignmentFlag(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
    default: return DT_LEFT;
  }
}

TRect VerticallyAligned(DC& dc, std::string_view text, const TRect& rect, unsigned flags,
                        TVerticalAlignment alignment) {
  if (alignment == vaTop) return rect;
  // Measuring works on a copy, since DT_CALCRECT rewrites the rectangle it is given. With a
  // 40-pixel rect and 16-pixel text, 24 pixels are spare, so centring moves it down by 12.
  TRect measured = rect;
  TRect aligned = rect;
  aligned.Bottom = rect.Top + dc.DrawText(text, measured, flags | DT_CALCRECT);
  return aligned.Offset(0, AlignedOffset(alignment, rect.Bottom - aligned.Bottom));
}
