// Text on a device context: the selected font, alignment, colours and background mode applied to
// the text renderer, or recorded into the open path.
#include "platform/gdi/DC.h"

#include <utility>

Font DC::SelectObject(const Font& font) {
  Font previous = CurrentFont();
  state_.font = font;
  return previous;
}

Font DC::CurrentFont() const { return state_.font ? *state_.font : Font(); }

unsigned DC::SetTextAlign(unsigned align) { return std::exchange(state_.textAlign, align); }

// Holds the address of the visible region, not a copy, so the target is built afresh for each call
// and not kept.
TextTarget DC::TextTargetOf() const { return TextTarget(*target_, &Visible(), ToBitmap(TPoint{0, 0})); }

TextColors DC::TextColorsOf() const {
  return TextColors(ColorToRGB(state_.textColor), ColorToRGB(state_.bkColor), state_.bkMode == OPAQUE);
}

void DC::TextOut(int x, int y, std::string_view utf8) { ExtTextOut(x, y, 0, nullptr, utf8); }

void DC::ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view utf8) {
  const unsigned align = state_.textAlign | (options & ETO_RTLREADING ? TA_RTLREADING : 0);
  const TPoint reference = align & TA_UPDATECP ? state_.position : TPoint{x, y};
  TPoint next;
  if (path_) {
    next = DPtoLP(path_->Text(CurrentFont(), align, state_.bkMode == OPAQUE, LPtoDP(reference), utf8));
  } else {
    next = RenderText(TextTargetOf(), CurrentFont(), TextColorsOf(), align, reference, utf8, options, rect);
  }
  if (align & TA_UPDATECP) state_.position = next;
}

TSize DC::GetTextExtentPoint32(std::string_view utf8) const { return CurrentFont().TextExtent(utf8); }

TEXTMETRIC DC::GetTextMetrics() const { return CurrentFont().Metrics(); }

int DC::DrawText(std::string_view utf8, TRect& rect, unsigned format) {
  return RenderFormattedText(TextTargetOf(), CurrentFont(), TextColorsOf(), utf8, rect, format);
}
