#include "platform/gdi/TextRenderer.h"

#include <cmath>
#include <pixman.h>

#include "platform/core/Exception.h"
#include "platform/gdi/RegionImpl.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/TextPlacement.h"

namespace {
pixman_color_t PixmanColor(COLORREF c) {
  const auto wide = [](int v) { return static_cast<std::uint16_t>(v * 0x101); };
  return {wide(GetRValue(c)), wide(GetGValue(c)), wide(GetBValue(c)), 0xFFFF};
}

// The bitmap as a pixman image, clipped to the target's clip and to `extraClip` (bitmap pixels).
class TargetImage {
public:
  TargetImage(const TextTarget& target, const Region* extraClip) {
    Bitmap& bm = target.bitmap;
    clip_ = Region::Rect(0, 0, bm.Width(), bm.Height());
    if (target.clip) clip_.CombineWith(*target.clip, RGN_AND);
    if (extraClip) clip_.CombineWith(*extraClip, RGN_AND);
    if (bm.Empty()) return;
    image_ = pixman_image_create_bits(bm.PixelFormat() == pf32bit ? PIXMAN_x8r8g8b8 : PIXMAN_r8g8b8,
                                      bm.Width(), bm.Height(), reinterpret_cast<std::uint32_t*>(bm.Bits()),
                                      bm.Stride());
    if (!image_) throw Exception("Out of memory while drawing text");
    pixman_image_set_clip_region32(image_, &clip_.impl().r);
  }
  ~TargetImage() {
    if (image_) pixman_image_unref(image_);
  }
  TargetImage(const TargetImage&) = delete;
  TargetImage& operator=(const TargetImage&) = delete;

  bool Empty() const { return !image_ || clip_.IsEmpty(); }
  pixman_image_t* Image() const { return image_; }

  void Fill(Region area, COLORREF color) {
    if (Empty()) return;
    area.CombineWith(clip_, RGN_AND);
    int count = 0;
    pixman_box32_t* boxes = pixman_region32_rectangles(&area.impl().r, &count);
    const pixman_color_t c = PixmanColor(color);
    if (count) pixman_image_fill_boxes(PIXMAN_OP_SRC, image_, &c, count, boxes);
  }

private:
  Region clip_;
  pixman_image_t* image_ = nullptr;
};

// The band from `offset` to `offset + thickness` pixels under the baseline (negative: above).
Region DecorationLine(const TextPlacement& p, int offset, int thickness) {
  const Contour band = p.Band(offset + thickness, -offset);
  return FillOutline({&band, 1});
}
}  // namespace

TPoint RenderText(const TextTarget& target, const Font& font, const TextColors& colors, unsigned align,
                  TPoint reference, std::string_view utf8, unsigned options, const TRect* rect) {
  const FontData& data = font.Data();
  const PointF ref{static_cast<double>(reference.X + target.origin.X),
                   static_cast<double>(reference.Y + target.origin.Y)};
  const TextPlacement p = PlaceText(data, align, ref, utf8);
  const TPoint next{static_cast<int>(std::lround(p.next.x)) - target.origin.X,
                    static_cast<int>(std::lround(p.next.y)) - target.origin.Y};

  std::optional<Region> rectRegion;
  if (rect) rectRegion = Region::Rect(rect->Offset(target.origin.X, target.origin.Y));
  if (rect && (options & ETO_OPAQUE)) TargetImage(target, nullptr).Fill(*rectRegion, colors.background);
  TargetImage dest(target, rect && (options & ETO_CLIPPED) ? &*rectRegion : nullptr);
  if (dest.Empty()) return next;

  if (colors.opaque) {
    const Contour cell = p.Cell(data.metrics);
    dest.Fill(FillOutline({&cell, 1}), colors.background);
  }
  pixman_color_t color = PixmanColor(colors.text);
  pixman_image_t* solid = pixman_image_create_solid_fill(&color);
  for (std::size_t i = 0; i < p.glyphs.size(); ++i) {
    const GlyphImage& glyph = data.Image(p.glyphs[i]);
    if (!glyph.mask) continue;
    const int x = static_cast<int>(std::lround(p.pens[i].x)) + glyph.left;
    const int y = static_cast<int>(std::lround(p.pens[i].y)) + glyph.top;
    pixman_image_composite32(PIXMAN_OP_OVER, solid, glyph.mask, dest.Image(), 0, 0, 0, 0, x, y,
                             glyph.width, glyph.height);
  }
  pixman_image_unref(solid);
  if (data.logFont.lfUnderline)
    dest.Fill(DecorationLine(p, data.underlineOffset, data.underlineThickness), colors.text);
  if (data.logFont.lfStrikeOut)
    dest.Fill(DecorationLine(p, data.strikeOutOffset, data.strikeOutThickness), colors.text);
  return next;
}

void FillTextRegion(const TextTarget& target, const Region& region, COLORREF color) {
  TargetImage(target, nullptr).Fill(region.Offsetted(target.origin.X, target.origin.Y), color);
}

int RenderFormattedText(const TextTarget& target, const Font& font, const TextColors& colors,
                        std::string_view utf8, TRect& rect, unsigned format) {
  const FontData& data = font.Data();
  const TEXTMETRIC& tm = data.metrics;
  const TextMeasure measure{[&](std::string_view s) { return data.Width(s); },
                            tm.tmHeight + (format & DT_EXTERNALLEADING ? tm.tmExternalLeading : 0),
                            tm.tmAveCharWidth};
  const TextLayout layout = LayOutText(utf8, rect, format, measure);
  if (format & DT_CALCRECT) {
    rect = layout.calculated;
    return layout.height;
  }
  const bool clipped = !(format & DT_NOCLIP);
  // Formatted text is laid out upright; a turned font still turns each run about its start.
  for (const LaidOutLine& line : layout.lines) {
    for (const LaidOutRun& run : line.runs)
      RenderText(target, font, colors, TA_LEFT | TA_TOP, {run.x, line.top}, run.text,
                 clipped ? ETO_CLIPPED : 0, &rect);
    for (const PrefixUnderline& u : line.underlines) {
      const int top = line.top + tm.tmAscent + data.underlineOffset;
      Region bar = Region::Rect(u.x, top, u.x + u.width, top + data.underlineThickness);
      if (clipped) bar.CombineWith(Region::Rect(rect), RGN_AND);
      FillTextRegion(target, bar, colors.text);
    }
  }
  return layout.height;
}
