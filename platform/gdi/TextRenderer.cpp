#include "platform/gdi/TextRenderer.h"

#include <cmath>
#include <cstring>

#include "platform/core/Utf8.h"
#include "platform/gdi/BidiText.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/TextCarets.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/TextPlacement.h"

namespace {
// Drawing into the target's bitmap within its clip and `extraClip` (bitmap pixels).
class TextCanvas {
public:
  // The clip starts as the whole bitmap and can only shrink from there. Blend relies on this: it
  // indexes scan lines from clipRects_ without checking bounds again. The region pointers are not
  // kept after construction.
  TextCanvas(const TextTarget& target, const Region* extraClip)
      : bitmap_(target.bitmap), surface_(target.bitmap), clip_(Region::Rect(0, 0, target.bitmap.Width(), target.bitmap.Height())) {
    if (target.clip) clip_.CombineWith(*target.clip, RGN_AND);
    if (extraClip) clip_.CombineWith(*extraClip, RGN_AND);
    clipRects_ = clip_.Rects();
  }

  bool Empty() const { return clipRects_.empty(); }
  // Fills an outline, scanning only the rows and columns that can be drawn.
  void FillShape(const Contour& outline, COLORREF color) {
    // The box only limits the scan; Fill still cuts the result to the clip's real shape.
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
    const int bpp = bitmap_.BytesPerPixel();
    for (const TRect& clip : clipRects_) {
      const TRect part = clip.Intersect(box);
      for (int y = part.Top; y < part.Bottom; ++y) {
        const std::uint8_t* coverage = &glyph.coverage[static_cast<std::size_t>(y - top) * glyph.width];
        std::uint8_t* pixels = bitmap_.ScanLine(y) + static_cast<std::ptrdiff_t>(part.Left) * bpp;
        // Skips glyph columns cut off on the left: with left 10 and part.Left 12, blending starts
        // at coverage column 2.
        const std::uint8_t* row = coverage + (part.Left - left);
        if (bpp == 4) BlendRow<4>(pixels, row, part.Width(), word);
        else BlendRow<3>(pixels, row, part.Width(), word);
      }
    }
  }

private:
  template <int kBytes>
  static void BlendRow(std::uint8_t* pixel, const std::uint8_t* coverage, int count, std::uint32_t word) {
    for (int i = 0; i < count; ++i, pixel += kBytes) {
      const std::uint32_t m = coverage[i];
      if (m == 0) continue;
      const std::uint32_t paper = pixel[0] | (pixel[1] << 8) | (static_cast<std::uint32_t>(pixel[2]) << 16);
      const std::uint32_t out = m == 255 ? word : Mix(word, paper, m);
      // Copies kBytes only, so a 3-byte pixel does not spill into its right neighbour.
      std::memcpy(pixel, &out, kBytes);
    }
  }

  // ink * m + paper * (255 - m), over 255 and rounded, for the three colour bytes at once.
  static std::uint32_t Mix(std::uint32_t ink, std::uint32_t paper, std::uint32_t m) {
    // Each lane has 16 bits and peaks at 255 * 255 + 128 = 65153 before the correction, so nothing
    // carries into its neighbour. Adding t >> 8 before the last shift divides by 255 without a
    // division: ink 0 on paper 255 at m 128 gives t = 32513, then (32513 + 127) >> 8 = 127.
    const auto lanes = [&](std::uint32_t mask, int shift) {
      std::uint32_t t = ((ink >> shift) & mask) * m + ((paper >> shift) & mask) * (255 - m) + 0x00800080;
      return (((t + ((t >> 8) & 0x00FF00FF)) >> 8) & mask) << shift;
    };
    return lanes(0x00FF00FF, 0) | lanes(0x000000FF, 8);
  }

  Bitmap& bitmap_;
  Surface surface_;
  Region clip_;
  std::vector<TRect> clipRects_;
};
}  // namespace

TPoint RenderText(const TextTarget& target, const Font& font, const TextColors& colors, unsigned align,
                  TPoint reference, std::string_view utf8, unsigned options, const TRect* rect) {
  const FontData& data = font.Data();
  const PointF ref{static_cast<double>(reference.X + target.origin.X),
                   static_cast<double>(reference.Y + target.origin.Y)};
  if (options & ETO_RTLREADING) align |= TA_RTLREADING;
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
  for (const Contour& line : p.Decorations(data)) dest.FillShape(line, colors.text);
  return next;
}

void FillTextRegion(const TextTarget& target, const Region& region, COLORREF color) {
  TextCanvas(target, nullptr).Fill(region.Offsetted(target.origin.X, target.origin.Y), color);
}

int RenderFormattedText(const TextTarget& target, const Font& font, const TextColors& colors,
                        std::string_view utf8, TRect& rect, unsigned format) {
  const FontData& data = font.Data();
  const TEXTMETRIC& tm = data.metrics;
  TextMeasure measure{[&](std::string_view s) { return data.Width(s); },
                      tm.tmHeight + (format & DT_EXTERNALLEADING ? tm.tmExternalLeading : 0), tm.tmAveCharWidth, {}};
  const bool rtl = (format & DT_RTLREADING) != 0;
  // An accelerator underlines its character where the line shows it.
  if (NeedsReordering(utf8, rtl)) {
    measure.cell = [&](std::string_view line, std::size_t pos) {
      // The character holding the byte: with a prefix taken out of broken UTF-8, the bytes
      // around it may join into one character that the mark falls inside.
      std::size_t index = 0;
      for (std::size_t at = 0, next = 0; at < line.size(); at = next, ++index) {
        NextCodePoint(line, next);
        if (next > pos) break;
      }
      return TextCarets(font, line, rtl).Cell(index);
    };
  }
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
                 (clipped ? ETO_CLIPPED : 0) | (format & DT_RTLREADING ? ETO_RTLREADING : 0), &rect);
    for (const PrefixUnderline& u : line.underlines) {
      const int top = line.top + tm.tmAscent + data.underlineOffset;
      Region bar = Region::Rect(u.x, top, u.x + u.width, top + data.underlineThickness);
      if (clipped) bar.CombineWith(Region::Rect(rect), RGN_AND);
      FillTextRegion(target, bar, colors.text);
    }
  }
  return layout.height;
}
