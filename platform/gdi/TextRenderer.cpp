#include "platform/gdi/TextRenderer.h"

#include <cmath>

#include "platform/gdi/Surface.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/TextPlacement.h"

namespace {
// Drawing into the target's bitmap within its clip and `extraClip` (bitmap pixels).
class TextCanvas {
public:
  TextCanvas(const TextTarget& target, const Region* extraClip)
      : surface_(target.bitmap), clip_(Region::Rect(0, 0, target.bitmap.Width(), target.bitmap.Height())) {
    if (target.clip) clip_.CombineWith(*target.clip, RGN_AND);
    if (extraClip) clip_.CombineWith(*extraClip, RGN_AND);
    clipRects_ = clip_.Rects();
  }

  bool Empty() const { return clipRects_.empty(); }
  // Fills an outline, scanning only the rows and columns that can be drawn.
  void FillShape(const Contour& outline, COLORREF color) {
    const TRect box = clip_.Box();
    Fill(FillOutline({&outline, 1}, &box), color);
  }

  void Fill(Region area, COLORREF color) {
    area.CombineWith(clip_, RGN_AND);
    surface_.Fill(area, ColorToWord(color));
  }

  // Blends the colour through the glyph's coverage. Every pixel touched gets the zero top byte
  // of a drawn colour, as the layer's other drawing gives it.
  void Blend(const GlyphImage& glyph, int left, int top, std::uint32_t word) {
    const TRect box = Bounds(left, top, glyph.width, glyph.height);
    for (const TRect& clip : clipRects_) {
      const TRect part = clip.Intersect(box);
      for (int y = part.Top; y < part.Bottom; ++y) {
        const std::uint8_t* coverage = &glyph.coverage[static_cast<std::size_t>(y - top) * glyph.width];
        for (int x = part.Left; x < part.Right; ++x) {
          const unsigned m = coverage[x - left];
          if (m == 0) continue;
          surface_.Put(x, y, m == 255 ? word : Mix(word, surface_.Get(x, y), m));
        }
      }
    }
  }

private:
  static std::uint32_t Mix(std::uint32_t ink, std::uint32_t paper, unsigned m) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const unsigned a = (ink >> shift) & 0xFF, b = (paper >> shift) & 0xFF;
      out |= ((a * m + b * (255 - m) + 127) / 255) << shift;
    }
    return out;
  }

  Surface surface_;
  Region clip_;
  std::vector<TRect> clipRects_;
};

// The band from `offset` to `offset + thickness` pixels under the baseline (negative: above).
Contour DecorationLine(const TextPlacement& p, int offset, int thickness) {
  return p.Band(offset + thickness, -offset);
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
  if (rect && (options & ETO_OPAQUE)) TextCanvas(target, nullptr).Fill(*rectRegion, colors.background);
  TextCanvas dest(target, rect && (options & ETO_CLIPPED) ? &*rectRegion : nullptr);
  if (dest.Empty()) return next;

  if (colors.opaque) dest.FillShape(p.Cell(data.metrics), colors.background);
  const std::uint32_t ink = ColorToWord(colors.text);
  for (std::size_t i = 0; i < p.glyphs.size(); ++i) {
    const GlyphImage& glyph = data.Image(p.glyphs[i]);
    dest.Blend(glyph, static_cast<int>(std::lround(p.pens[i].x)) + glyph.left,
               static_cast<int>(std::lround(p.pens[i].y)) + glyph.top, ink);
  }
  if (data.logFont.lfUnderline)
    dest.FillShape(DecorationLine(p, data.underlineOffset, data.underlineThickness), colors.text);
  if (data.logFont.lfStrikeOut)
    dest.FillShape(DecorationLine(p, data.strikeOutOffset, data.strikeOutThickness), colors.text);
  return next;
}

void FillTextRegion(const TextTarget& target, const Region& region, COLORREF color) {
  TextCanvas(target, nullptr).Fill(region.Offsetted(target.origin.X, target.origin.Y), color);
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
