#include "ombrix/runtime/GlassPixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

// Halves to even, as the default floating-point rounding does.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Where the picture's pixels fall in the box: a picture column for every column of the clipped
// box and a picture row for every row, -1 where the glass has Color instead.
struct TPictureMap {
  std::vector<int> columns;
  std::function<int(int Y)> rowOf;
};

TPictureMap MapPicture(const TGlassPixels& g) {
  const int pw = g.Picture->Width(), ph = g.Picture->Height();
  const int bw = g.Box.Width(), bh = g.Box.Height();
  std::function<int(int)> place;
  std::function<int(int)> rowOf;
  switch (g.BackStyle) {
    case bsMosaic:
      place = [pw](int X) { return X % pw; };
      rowOf = [ph](int Y) { return Y % ph; };
      break;
    case bsCentered: {
      const int cx = (bw - pw) / 2, cy = (bh - ph) / 2;
      place = [cx, pw](int X) { return X >= cx && X < cx + pw ? X - cx : -1; };
      rowOf = [cy, ph](int Y) { return Y >= cy && Y < cy + ph ? Y - cy : -1; };
      break;
    }
    default:  // bsStretched
      place = [pw, bw](int X) { return bw == 1 ? 0 : RoundEven(double(pw - 1) * X / (bw - 1)); };
      rowOf = [ph, bh](int Y) { return bh == 1 ? 0 : RoundEven(double(ph - 1) * Y / (bh - 1)); };
      break;
  }
  TPictureMap map;
  const int x0 = g.Clipped.Left - g.Box.Left;
  map.columns.resize(static_cast<std::size_t>(g.Clipped.Width()));
  for (std::size_t i = 0; i < map.columns.size(); ++i) map.columns[i] = place(x0 + static_cast<int>(i));
  map.rowOf = std::move(rowOf);
  return map;
}

enum class TKind { Row, Column, Handler };   // how t is found
enum class CKind { Constant, Picture, Handler };  // how the glass colour is found

// What one drawing needs across its rows.
struct TDrawing {
  const TGlassPixels& g;
  int x0;  // the first clipped column, relative to Box
  std::array<std::uint8_t, 3> color;  // blue, green, red
  std::vector<int> columnT;           // tsHorGradient: t of every clipped column
  TPictureMap picture;

  int RowT(int Y) const {
    if (g.TranspStyle != tsVertGradient) return g.Transparency;
    return g.Transparency + RoundEven(double(g.AltTransparency - g.Transparency) / g.Box.Height() * Y);
  }
  // The picture row of Y, or none where the row has Color throughout.
  const std::uint8_t* PictureRow(int Y) const {
    const int row = picture.rowOf(Y);
    return row < 0 ? nullptr : g.Picture->ScanLine(row);
  }
};

#if defined(__GNUC__) && !defined(__clang__)
#define GLASS_VECTORIZE __attribute__((optimize("tree-vectorize")))
#else
#define GLASS_VECTORIZE
#endif

// (background * t + glass * (100 - t)) div 100 for every byte of a row, with share holding
// glass * (100 - t). Below 2^16 throughout, so that the loop runs in 16-bit lanes.
template <bool OneT>
GLASS_VECTORIZE void BlendBytes(const std::uint8_t* bg, const std::uint16_t* t, std::uint16_t rowT,
                                const std::uint16_t* share, std::uint8_t* out, std::size_t count) {
  for (std::size_t j = 0; j < count; ++j) {
    const auto x = static_cast<std::uint16_t>(bg[j] * (OneT ? rowT : t[j]) + share[j]);
    out[j] = static_cast<std::uint8_t>(x / 100);
  }
}

// glass * (100 - t) for every byte of a row.
template <bool OneT>
GLASS_VECTORIZE void ShareBytes(const std::uint8_t* glass, const std::uint16_t* t, std::uint16_t rowT,
                                std::uint16_t* share, std::size_t count) {
  for (std::size_t j = 0; j < count; ++j)
    share[j] = static_cast<std::uint16_t>(glass[j] * (100 - (OneT ? rowT : t[j])));
}

// The glass of the current row as the blend needs it: per byte, the transparency and the
// glass colour's share. A row is made again only when its transparency or picture row differs
// from the last one's (every row when a handler is asked).
class TGlassRow {
public:
  TGlassRow(const TDrawing& d, TKind tk, CKind ck) : d_(d), tk_(tk), ck_(ck) {
    const std::size_t bytes = 3 * static_cast<std::size_t>(d.g.Clipped.Width());
    glass_.resize(bytes);
    share_.resize(bytes);
    if (tk != TKind::Row) t_.resize(bytes);
    if (tk == TKind::Column)
      for (std::size_t j = 0; j < bytes; ++j) t_[j] = static_cast<std::uint16_t>(d.columnT[j / 3]);
    if (ck != CKind::Picture)
      for (std::size_t j = 0; j < bytes; ++j) glass_[j] = d.color[j % 3];
  }

  void Prepare(int Y) {
    bool changed = first_;
    first_ = false;
    const int rowT = d_.RowT(Y);
    if (tk_ == TKind::Row && rowT != rowT_) {
      rowT_ = rowT;
      changed = true;
    }
    if (ck_ == CKind::Picture) changed |= FetchPictureRow(Y);
    if (tk_ == TKind::Handler || ck_ == CKind::Handler) {
      AskHandlers(Y, rowT);
      changed = true;
    }
    if (!changed) return;
    if (tk_ == TKind::Row)
      ShareBytes<true>(glass_.data(), nullptr, static_cast<std::uint16_t>(rowT_), share_.data(), share_.size());
    else
      ShareBytes<false>(glass_.data(), t_.data(), 0, share_.data(), share_.size());
  }

  void Blend(const std::uint8_t* bg, std::uint8_t* out) const {
    if (tk_ == TKind::Row)
      BlendBytes<true>(bg, nullptr, static_cast<std::uint16_t>(rowT_), share_.data(), out, share_.size());
    else
      BlendBytes<false>(bg, t_.data(), 0, share_.data(), out, share_.size());
  }

private:
  // The picture lookups remember the row they used last.
  bool FetchPictureRow(int Y) {
    const int row = d_.picture.rowOf(Y);
    if (row == pictureRow_) return false;
    pictureRow_ = row;
    const std::uint8_t* line = row < 0 ? nullptr : d_.g.Picture->ScanLine(row);
    if (d_.g.BackStyle == bsMosaic) {
      TileRow(line);
      return true;
    }
    std::uint8_t* out = glass_.data();
    for (int column : d_.picture.columns) {
      std::memcpy(out, line && column >= 0 ? line + 3 * column : d_.color.data(), 3);
      out += 3;
    }
    return true;
  }

  // The picture row over and over, from the column the clipped box starts at.
  void TileRow(const std::uint8_t* line) {
    const std::size_t period = 3 * static_cast<std::size_t>(d_.g.Picture->Width());
    std::size_t from = 3 * static_cast<std::size_t>(d_.picture.columns.front());
    for (std::size_t j = 0; j < glass_.size();) {
      const std::size_t run = std::min(period - from, glass_.size() - j);
      std::memcpy(&glass_[j], line + from, run);
      j += run;
      from = 0;
    }
  }

  void AskHandlers(int Y, int rowT) {
    const int n = d_.g.Clipped.Width();
    for (int i = 0; i < n; ++i) {
      const std::size_t j = 3 * static_cast<std::size_t>(i);
      if (tk_ == TKind::Handler) {
        int t = rowT;
        d_.g.TransparencyAt(d_.x0 + i, Y, t);
        // Outside 0..100 the result is undefined by the style; it only has to stay harmless.
        t_[j] = t_[j + 1] = t_[j + 2] = static_cast<std::uint16_t>(t);
      }
      if (ck_ == CKind::Handler) {
        std::uint8_t r = d_.color[2], g = d_.color[1], b = d_.color[0];
        d_.g.ColorAt(d_.x0 + i, Y, r, g, b);
        glass_[j] = b;
        glass_[j + 1] = g;
        glass_[j + 2] = r;
      }
    }
  }

  const TDrawing& d_;
  TKind tk_;
  CKind ck_;
  bool first_ = true;
  int rowT_ = -1;
  int pictureRow_ = -2;
  std::vector<std::uint8_t> glass_;
  std::vector<std::uint16_t> t_, share_;
};

CKind ColourKind(const TGlassPixels& g) {
  switch (g.BackStyle) {
    case bsMosaic:
    case bsCentered:
    case bsStretched: return g.Picture && !g.Picture->Empty() ? CKind::Picture : CKind::Constant;
    case bsCustom: return g.ColorAt ? CKind::Handler : CKind::Constant;
    case bsSimple: break;
  }
  return CKind::Constant;
}

TDrawing Prepare(const TGlassPixels& g, CKind ck) {
  TDrawing d{g, g.Clipped.Left - g.Box.Left,
             {static_cast<std::uint8_t>(GetBValue(g.Color)), static_cast<std::uint8_t>(GetGValue(g.Color)),
              static_cast<std::uint8_t>(GetRValue(g.Color))},
             {}, {}};
  if (ck == CKind::Picture) d.picture = MapPicture(g);
  return d;
}

int BytesPerPixel(const TBitmap& b) { return b.PixelFormat() == pf32bit ? 4 : 3; }

// Puts the spans of one row of the clipped box that lie inside the region into dst.
class TSpanWriter {
public:
  TSpanWriter(const Region& clip, const TRect& clipped) : rects_(Region::Combine(clip, Region::Rect(clipped), RGN_AND).Rects()) {}

  void Write(int y, const std::uint8_t* row, int rowLeft, TBitmap& dst) {
    while (band_ < rects_.size() && rects_[band_].Bottom <= y) ++band_;
    std::uint8_t* line = nullptr;
    const int bpp = BytesPerPixel(dst);
    for (std::size_t i = band_; i < rects_.size() && rects_[i].Top <= y; ++i) {
      const TRect& r = rects_[i];
      if (!line) line = dst.ScanLine(y);
      const std::uint8_t* from = row + 3 * (r.Left - rowLeft);
      std::uint8_t* to = line + bpp * r.Left;
      if (bpp == 3) {
        std::memcpy(to, from, static_cast<std::size_t>(3 * r.Width()));
      } else {
        for (int x = 0; x < r.Width(); ++x, from += 3, to += bpp) std::memcpy(to, from, 3);
      }
    }
  }

private:
  std::vector<TRect> rects_;
  std::size_t band_ = 0;
};

}  // namespace

void DrawGlassPixels(const TGlassPixels& g, TBitmap& background, TBitmap& target, const Region& clip) {
  TKind tk = TKind::Row;
  if (g.TranspStyle == tsHorGradient) tk = TKind::Column;
  if (g.TranspStyle == tsCustom && g.TransparencyAt) tk = TKind::Handler;
  const CKind ck = ColourKind(g);
  TDrawing d = Prepare(g, ck);
  if (tk == TKind::Column) {
    d.columnT.resize(static_cast<std::size_t>(g.Clipped.Width()));
    const double step = double(g.AltTransparency - g.Transparency) / g.Box.Width();
    for (std::size_t i = 0; i < d.columnT.size(); ++i)
      d.columnT[i] = g.Transparency + RoundEven(step * (d.x0 + static_cast<int>(i)));
  }
  TGlassRow glass(d, tk, ck);

  // Every row is blended whole (handlers see every pixel of the box) before the region limits
  // what is kept; the background row is read before it is overwritten.
  const int bpp = BytesPerPixel(background);
  const std::size_t rowBytes = 3 * static_cast<std::size_t>(g.Clipped.Width());
  std::vector<std::uint8_t> row(rowBytes), packed(bpp == 3 ? 0 : rowBytes);
  TSpanWriter toTarget(clip, g.Clipped), toBackground(clip, g.Clipped);
  for (int y = g.Clipped.Top; y < g.Clipped.Bottom; ++y) {
    const std::uint8_t* bg = background.ScanLine(y) + bpp * g.Clipped.Left;
    if (bpp != 3) {
      for (std::size_t i = 0; i < rowBytes / 3; ++i) std::memcpy(&packed[3 * i], bg + bpp * i, 3);
      bg = packed.data();
    }
    glass.Prepare(y - g.Box.Top);
    glass.Blend(bg, row.data());
    toTarget.Write(y, row.data(), g.Clipped.Left, target);
    toBackground.Write(y, row.data(), g.Clipped.Left, background);
  }
}

void DrawDraftPixels(const TGlassPixels& g, COLORREF formColor, TBitmap& preview, const Region& clip) {
  const CKind ck = ColourKind(g);
  const TDrawing d = Prepare(g, ck);
  const std::uint8_t form[3] = {static_cast<std::uint8_t>(GetBValue(formColor)),
                                static_cast<std::uint8_t>(GetGValue(formColor)),
                                static_cast<std::uint8_t>(GetRValue(formColor))};
  const int n = g.Clipped.Width();
  std::vector<std::uint8_t> row(static_cast<std::size_t>(3 * n));
  TSpanWriter writer(clip, g.Clipped);
  for (int y = g.Clipped.Top; y < g.Clipped.Bottom; ++y) {
    const int Y = y - g.Box.Top;
    const std::uint8_t* pictureRow = ck == CKind::Picture ? d.PictureRow(Y) : nullptr;
    std::uint8_t* out = row.data();
    for (int i = 0; i < n; ++i, out += 3) {
      const int x = g.Clipped.Left + i;
      const std::uint8_t* glass = form;
      std::array<std::uint8_t, 3> asked = d.color;
      if ((x + y) % 2 != 0) {
        glass = d.color.data();
        if (ck == CKind::Picture) {
          const int column = d.picture.columns[static_cast<std::size_t>(i)];
          if (pictureRow && column >= 0) glass = pictureRow + 3 * column;
        } else if (ck == CKind::Handler) {
          g.ColorAt(d.x0 + i, Y, asked[2], asked[1], asked[0]);
          glass = asked.data();
        }
      }
      std::memcpy(out, glass, 3);
    }
    writer.Write(y, row.data(), g.Clipped.Left, preview);
  }
}
