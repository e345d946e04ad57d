// Blits: copying and combining pixels of a source bitmap, the brush pattern and the destination.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gdi/BrushPixels.h"
#include "platform/gdi/CoordinateLimits.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/RegionImpl.h"
#include "platform/gdi/Surface.h"

namespace {

// A copy of the part of a bitmap a blit reads, for blits within one bitmap.
Bitmap CopyOfArea(const Bitmap& source, const TRect& area) {
  // The area's top left corner becomes (0, 0) of the copy, so the caller has to shift its source
  // rectangle by the same amount. DrawScaled passes an area already cut to the source.
  Bitmap copy(area.Width(), area.Height(), source.PixelFormat());
  const SurfaceReader from(source);
  Surface to(copy);
  for (int y = 0; y < area.Height(); ++y)
    for (int x = 0; x < area.Width(); ++x) to.Put(x, y, from.Get(area.Left + x, area.Top + y));
  return copy;
}

// Puts the edges in order, so a negative size extends to the left or upwards: x = 10 with width -4
// gives 6 to 10. The sign is lost here, and DrawScaled works out the mirroring from the original
// sizes.
TRect Normalised(int x, int y, int width, int height) {
  const int left = ClampCoordinate(x), top = ClampCoordinate(y);
  const int right = ClampCoordinate(static_cast<long long>(x) + width);
  const int bottom = ClampCoordinate(static_cast<long long>(y) + height);
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

// The source index a destination index i maps to when n source pixels span m destination ones.
int SourceIndex(int i, int n, int m, bool mirrored) {
  // The division rounds down: 2 source pixels over 5 destination ones give 0, 0, 0, 1, 1, and
  // mirrored 1, 1, 1, 0, 0. m must not be 0.
  const int k = static_cast<int>(static_cast<long long>(i) * n / m);
  return mirrored ? n - 1 - k : k;
}

// The source over the destination by the source's alpha (not premultiplied); the result is a
// drawn colour, with a zero top byte.
std::uint32_t Blend(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value. For a source of 200, a destination of 100 and an
    // alpha of 128 the sum is 38300, which gives 150. Alpha 255 yields the source exactly and
    // alpha 0 the destination.
    out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

// For count destination columns from index first of n, the source column each reads, or -1
// outside the source.
std::vector<int> SourceMap(int first, int count, int n, int sourceLeft, int sourceCount,
                           bool mirrored, int limit) {
  std::vector<int> map(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int x = sourceLeft + SourceIndex(first + i, sourceCount, n, mirrored);
    map[static_cast<size_t>(i)] = x >= 0 && x < limit ? x : -1;
  }
  return map;
}

}  // namespace

void DC::BitBlt(int x, int y, int width, int height, const DC& source, int sx, int sy,
                DWORD rop) {
  // Passing the same size for source and destination also gives them the same sign, so a negative
  // size moves both rectangles but never mirrors.
  StretchBlt(x, y, width, height, source, sx, sy, width, height, rop);
}

void DC::BitBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
                DWORD rop) {
  StretchBlt(x, y, width, height, source, sx, sy, width, height, rop);
}

void DC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  const TRect dest = Normalised(x, y, width, height);
  // With no source bitmap, an operation that reads the source gets 0 for each pixel.
  Blit(dest, nullptr, {}, false, false, BlitMode::Through(rop));
}

void DC::StretchBlt(int x, int y, int width, int height, const DC& source, int sx, int sy,
                    int sourceWidth, int sourceHeight, DWORD rop) {
  // Only the source's origins are applied, not its clip. The mapping shifts without scaling, so
  // the source size passes through unchanged.
  const TPoint s = source.ToBitmap(TPoint{sx, sy});
  StretchBlt(x, y, width, height, *source.target_, s.X, s.Y, sourceWidth, sourceHeight, rop);
}

void DC::StretchBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
                    int sourceWidth, int sourceHeight, DWORD rop) {
  DrawScaled(x, y, width, height, source, sx, sy, sourceWidth, sourceHeight,
             BlitMode::Through(rop));
}

void DC::TransparentBlt(int x, int y, int width, int height, const Bitmap& source, int sx,
                        int sy, int sourceWidth, int sourceHeight, TColor transparent) {
  // Mirroring is not offered here, unlike in StretchBlt: a negative size draws nothing.
  if (width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0) return;
  DrawScaled(x, y, width, height, source, sx, sy, sourceWidth, sourceHeight,
             BlitMode::Skipping(ColorToRGB(transparent)));
}

void DC::DrawIconEx(int x, int y, const Bitmap& color, const Bitmap& mask, int width,
                    int height) {
  if (width == 0) width = color.Width();
  if (height == 0) height = color.Height();
  // The mask has to go first: its black pixels clear the destination, so the XOR then puts the
  // plain colour there. In the reverse order the AND would wipe out that colour again.
  if (!mask.Empty())
    StretchBlt(x, y, width, height, mask, 0, 0, mask.Width(), mask.Height(), SRCAND);
  if (!color.Empty())
    StretchBlt(x, y, width, height, color, 0, 0, color.Width(), color.Height(), SRCINVERT);
}

void DC::DrawIconEx(int x, int y, const Icon& icon, int width, int height) {
  if (!icon.HasAlpha()) {
    DrawIconEx(x, y, icon.Color(), icon.Mask(), width, height);
    return;
  }
  if (width == 0) width = icon.Width();
  if (height == 0) height = icon.Height();
  DrawScaled(x, y, width, height, icon.Color(), 0, 0, icon.Width(), icon.Height(),
             BlitMode::Blended());
}

void DC::DrawScaled(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
                    int sourceWidth, int sourceHeight, const BlitMode& mode) {
  // Besides having nothing to draw, a zero size must not reach the division in SourceIndex.
  if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) return;
  const TRect dest = Normalised(x, y, width, height);
  const TRect src = Normalised(sx, sy, sourceWidth, sourceHeight);
  // Two negative sizes cancel out; the image is mirrored only when the signs differ.
  const bool mirrorX = (width < 0) != (sourceWidth < 0);
  const bool mirrorY = (height < 0) != (sourceHeight < 0);
  // Such an operation needs no copy even when source and target are the same bitmap.
  if (!Rop3UsesSource(mode.rop)) {
    Blit(dest, nullptr, {}, false, false, mode);
    return;
  }
  if (&source == target_) {
    // Reading while writing the same pixels: read from a copy of what the blit reads.
    const TRect inside = src.Intersect({0, 0, source.Width(), source.Height()});
    if (inside.IsEmpty()) return;
    const Bitmap copy = CopyOfArea(source, inside);
    // src is shifted but not cut to the copy, so the scale stays the same and the parts outside
    // the source still count as outside. A left edge of -3 with inside.Left at 0 stays at -3.
    Blit(dest, &copy, src.Offset(-inside.Left, -inside.Top), mirrorX, mirrorY, mode);
    return;
  }
  Blit(dest, &source, src, mirrorX, mirrorY, mode);
}

void DC::Blit(const TRect& dest, const Bitmap* source, const TRect& src, bool mirrorX,
              bool mirrorY, const BlitMode& mode) {
  const DWORD rop = mode.rop;
  const std::uint32_t skipWord = ColorToWord(mode.transparent);
  Region area = VisiblePart(dest);
  if (area.IsEmpty()) return;
  const TRect destBitmap = ToBitmap(dest);
  const bool sameSize = src.Width() == dest.Width() && src.Height() == dest.Height();
  // dx and dy are where source pixel (0, 0) lands: a destination left of 50 and a source left of
  // 10 give 40.
  if (source && sameSize && !mirrorX && !mirrorY) {
    // Only the destination pixels whose source pixel exists are touched.
    const int dx = destBitmap.Left - src.Left, dy = destBitmap.Top - src.Top;
    area.CombineWith(Region::Rect(Bounds(dx, dy, source->Width(), source->Height())), RGN_AND);
    if (area.IsEmpty()) return;
    const bool straightCopy = rop == SRCCOPY && !mode.skipsColor && !mode.blend;
    // Plain copies between equal formats are left to pixman; all others go through the pixel loop
    // below.
    if (straightCopy && source->PixelFormat() == target_->PixelFormat()) {
      const PixmanImage from = MakePixmanImage(*source), to = MakePixmanImage(*target_);
      // The composite covers the whole source bitmap, so this clip is what confines it to the
      // visible destination.
      pixman_image_set_clip_region32(to.get(), &area.impl().r);
      pixman_image_composite32(PIXMAN_OP_SRC, from.get(), nullptr, to.get(), 0, 0, 0, 0, dx, dy,
                               source->Width(), source->Height());
      return;
    }
  }
  // The gaps of a hatched brush take the background colour here whatever the background mode,
  // because opaque is passed as true.
  const BrushPixels pattern(state_.brush, state_.bkColor, true, BrushCellOrigin());
  if (Rop3UsesPattern(rop) && pattern.IsNull()) return;
  Surface surface(*target_);
  // Operations without a source never read through the reader.
  const SurfaceReader reader(source ? *source : *target_);
  // Source columns for the destination columns that can be drawn.
  const TRect box = area.Box();
  std::vector<int> columns;
  // The column mapping is the same for every row, so it is computed once, and only for the columns
  // inside the box.
  if (source)
    columns = SourceMap(box.Left - destBitmap.Left, box.Width(), dest.Width(), src.Left,
                        src.Width(), mirrorX, reader.Width());
  // Each operation passes its own lambda, so the loop is compiled for it and the choice of
  // operation is not repeated for each pixel.
  const auto run = [&](auto combine) {
    ForEachSpan(area, [&](int x0, int x1, int y) {
      int sy = 0;
      if (source) {
        sy = src.Top + SourceIndex(y - destBitmap.Top, src.Height(), dest.Height(), mirrorY);
        if (sy < 0 || sy >= reader.Height()) return;
      }
      for (int x = x0; x < x1; ++x) {
        std::uint32_t s = 0, p = 0;
        if (source) {
          const int sx = columns[static_cast<size_t>(x - box.Left)];
          if (sx < 0) continue;
          s = reader.Get(sx, sy);
          // The top byte is masked off, so a source pixel's alpha does not keep it from matching
          // the transparent colour.
          if (mode.skipsColor && (s & 0xFFFFFFu) == skipWord) continue;
        }
        // A null brush leaves p at 0. That does no harm, since operations that use the pattern
        // have already returned for such a brush.
        pattern.At(x, y, p);
        surface.Put(x, y, combine(p, s, surface.Get(x, y)));
      }
    });
  };
  using W = std::uint32_t;
  // This has to come before the switch: a blending mode carries SRCCOPY as its operation and would
  // otherwise be drawn as a plain copy.
  if (mode.blend) {
    run([](W, W s, W d) { return Blend(s, d); });
    return;
  }
  // The common operations written out; the table evaluates the rest.
  switch (const unsigned table = Rop3Table(rop)) {
    case Rop3Table(SRCCOPY): run([](W, W s, W) { return s; }); break;
    case Rop3Table(SRCAND): run([](W, W s, W d) { return s & d; }); break;
    case Rop3Table(SRCPAINT): run([](W, W s, W d) { return s | d; }); break;
    case Rop3Table(SRCINVERT): run([](W, W s, W d) { return s ^ d; }); break;
    case Rop3Table(PATCOPY): run([](W p, W, W) { return p; }); break;
    case Rop3Table(PATINVERT): run([](W p, W, W d) { return p ^ d; }); break;
    default: run([table](W p, W s, W d) { return ApplyRop3(table, p, s, d); });
  }
}
