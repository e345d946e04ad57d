#include "platform/vcl/stdctrls/ButtonGlyph.h"

#include <algorithm>

#include "platform/vcl/controls/ControlText.h"

const TEnumInfo& EnumInfo(TButtonLayout) {
  static const TEnumInfo info("TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"});
  return info;
}

const TEnumInfo& EnumInfo(TButtonState) {
  static const TEnumInfo info("TButtonState", {"bsUp", "bsDisabled", "bsDown", "bsExclusive"});
  return info;
}

TButtonContent LayOutButton(TSize client, TSize glyph, TSize text, TButtonLayout layout, int margin, int spacing) {
  const bool across = layout == blGlyphLeft || layout == blGlyphRight;
  // Along the layout's axis the pieces follow each other; across it each is centred.
  TPoint glyphPos, textPos;
  if (across) {
    glyphPos.Y = (client.cy - glyph.cy + 1) / 2;
    textPos.Y = (client.cy - text.cy + 1) / 2;
  } else {
    glyphPos.X = (client.cx - glyph.cx + 1) / 2;
    textPos.X = (client.cx - text.cx + 1) / 2;
  }
  const int room = across ? client.cx : client.cy;
  const int glyphLength = across ? glyph.cx : glyph.cy;
  const int textLength = across ? text.cx : text.cy;
  if (textLength == 0 || glyphLength == 0) spacing = 0;
  if (margin == -1) {
    if (spacing == -1) {
      margin = spacing = (room - glyphLength - textLength) / 3;
    } else {
      margin = (room - (glyphLength + spacing + textLength) + 1) / 2;
    }
  } else if (spacing == -1) {
    spacing = (room - (margin + glyphLength) - textLength) / 2;
  }
  switch (layout) {
    case blGlyphLeft:
      glyphPos.X = margin;
      textPos.X = glyphPos.X + glyph.cx + spacing;
      break;
    case blGlyphRight:
      glyphPos.X = client.cx - margin - glyph.cx;
      textPos.X = glyphPos.X - spacing - text.cx;
      break;
    case blGlyphTop:
      glyphPos.Y = margin;
      textPos.Y = glyphPos.Y + glyph.cy + spacing;
      break;
    case blGlyphBottom:
      glyphPos.Y = client.cy - margin - glyph.cy;
      textPos.Y = glyphPos.Y - spacing - text.cy;
      break;
  }
  return {glyphPos, Bounds(textPos.X, textPos.Y, text.cx, text.cy)};
}

TButtonGlyph::TButtonGlyph() : glyph_(std::make_unique<TBitmap>()) {}

TButtonGlyph::~TButtonGlyph() = default;

void TButtonGlyph::SetGlyph(const TBitmap* glyph) {
  glyph_->Assign(glyph);
  const int w = glyph_->Width(), h = glyph_->Height();
  if (h > 0 && w % h == 0 && w / h >= 1 && w / h <= 4) numGlyphs_ = w / h;
}

void TButtonGlyph::SetNumGlyphs(int value) { numGlyphs_ = std::clamp(value, 1, 4); }

TSize TButtonGlyph::ImageSize() const {
  if (glyph_->Empty()) return {0, 0};
  return {glyph_->Width() / numGlyphs_, glyph_->Height()};
}

void TButtonGlyph::DrawImage(DC& dc, TPoint at, TButtonState state) const {
  const Bitmap& image = glyph_->Image();
  const TSize size = ImageSize();
  if (size.cx <= 0 || size.cy <= 0) return;
  const COLORREF transparent = image.Pixel(0, image.Height() - 1);
  // A held-down button without its own image shows the pushed one, and that falls back to up.
  if (state == bsExclusive && numGlyphs_ <= bsExclusive) state = bsDown;
  if (state == bsDown && numGlyphs_ <= bsDown) state = bsUp;
  const bool ownImage = state < numGlyphs_;
  if (state != bsDisabled || ownImage) {
    const int index = ownImage ? static_cast<int>(state) : 0;
    dc.TransparentBlt(at.X, at.Y, size.cx, size.cy, image, index * size.cx, 0, size.cx, size.cy, transparent);
    return;
  }
  // Without an image of its own a disabled glyph is embossed: the dark parts of the up image in
  // the highlight colour one pixel down and right, then in the shadow colour.
  for (const auto& [dx, color] : {std::pair{1, clBtnHighlight}, std::pair{0, clBtnShadow}})
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x) {
        const COLORREF c = image.Pixel(x, y);
        if (c == transparent || GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 192) continue;
        dc.SetPixel(at.X + x + dx, at.Y + y + dx, color);
      }
}

TRect TButtonGlyph::Draw(TCanvas& canvas, const TRect& rect, TPoint offset, const std::string& caption,
                         TButtonState state, const TFont* font, unsigned textFlags, bool mirrored) {
  canvas.SetFont(font);
  TRect measured{0, 0, rect.Width(), 0};
  if (!caption.empty()) canvas.DrawText(caption, measured, DT_CALCRECT | DT_SINGLELINE | textFlags);
  const TSize textSize{caption.empty() ? 0 : measured.Width(), caption.empty() ? 0 : measured.Height()};
  TButtonLayout layout = layout_;
  if (mirrored && layout == blGlyphLeft) layout = blGlyphRight;
  else if (mirrored && layout == blGlyphRight) layout = blGlyphLeft;
  const TButtonContent content =
      LayOutButton({rect.Width(), rect.Height()}, ImageSize(), textSize, layout, margin_, spacing_);
  const TPoint origin{rect.Left + offset.X, rect.Top + offset.Y};
  DrawImage(*canvas.Handle(), {origin.X + content.glyphPos.X, origin.Y + content.glyphPos.Y}, state);
  const TRect text = content.textBounds.Offset(origin.X, origin.Y);
  if (!caption.empty())
    DrawControlText(canvas, caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | textFlags, state != bsDisabled);
  return text;
}
