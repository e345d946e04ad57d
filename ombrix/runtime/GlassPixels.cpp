#include "ombrix/runtime/GlassPixels.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/vcl/BitmapGraphic.h"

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

std::uint8_t Blend(int back, int glass, int t) { return static_cast<std::uint8_t>((back * t + glass * (100 - t)) / 100); }

// One row of the clipped box into out (24 bits), from the background row bg (step bytes a
// pixel).
template <TKind TK, CKind CK>
void BlendRow(const TDrawing& d, int Y, const std::uint8_t* bg, int step, std::uint8_t* out) {
  const TGlassPixels& g = d.g;
  const int n = g.Clipped.Width();
  const int rowT = d.RowT(Y);
  const std::uint8_t* pictureRow = nullptr;
  if constexpr (CK == CKind::Picture) pictureRow = d.PictureRow(Y);
  for (int i = 0; i < n; ++i, bg += step, out += 3) {
    int t = rowT;
    if constexpr (TK == TKind::Column) t = d.columnT[static_cast<std::size_t>(i)];
    if constexpr (TK == TKind::Handler) g.TransparencyAt(d.x0 + i, Y, t);
    const std::uint8_t* glass = d.color.data();
    std::array<std::uint8_t, 3> asked;
    if constexpr (CK == CKind::Picture) {
      const int column = d.picture.columns[static_cast<std::size_t>(i)];
      if (pictureRow && column >= 0) glass = pictureRow + 3 * column;
    }
    if constexpr (CK == CKind::Handler) {
      asked = d.color;
      g.ColorAt(d.x0 + i, Y, asked[2], asked[1], asked[0]);
      glass = asked.data();
    }
    out[0] = Blend(bg[0], glass[0], t);
    out[1] = Blend(bg[1], glass[1], t);
    out[2] = Blend(bg[2], glass[2], t);
  }
}

// The common case, one transparency and one colour for the whole row: a table per channel.
void BlendRowByTable(const TDrawing& d, int Y, const std::uint8_t* bg, int step, std::uint8_t* out) {
  const int t = d.RowT(Y);
  std::uint8_t table[3][256];
  for (int c = 0; c < 3; ++c)
    for (int v = 0; v < 256; ++v) table[c][v] = Blend(v, d.color[static_cast<std::size_t>(c)], t);
  const int n = d.g.Clipped.Width();
  for (int i = 0; i < n; ++i, bg += step, out += 3) {
    out[0] = table[0][bg[0]];
    out[1] = table[1][bg[1]];
    out[2] = table[2][bg[2]];
  }
}

using TRowFunction = void (*)(const TDrawing&, int, const std::uint8_t*, int, std::uint8_t*);

template <TKind TK>
TRowFunction ForColour(CKind ck) {
  switch (ck) {
    case CKind::Constant: return TK == TKind::Row ? &BlendRowByTable : &BlendRow<TK, CKind::Constant>;
    case CKind::Picture: return &BlendRow<TK, CKind::Picture>;
    case CKind::Handler: return &BlendRow<TK, CKind::Handler>;
  }
  return nullptr;
}

TRowFunction ChooseRow(TKind tk, CKind ck) {
  switch (tk) {
    case TKind::Row: return ForColour<TKind::Row>(ck);
    case TKind::Column: return ForColour<TKind::Column>(ck);
    case TKind::Handler: return ForColour<TKind::Handler>(ck);
  }
  return nullptr;
}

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
  const TRowFunction blendRow = ChooseRow(tk, ck);

  // Every row is blended whole (handlers see every pixel of the box) before the region limits
  // what is kept; the background row is read before it is overwritten.
  const int bpp = BytesPerPixel(background);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(3 * g.Clipped.Width()));
  TSpanWriter toTarget(clip, g.Clipped), toBackground(clip, g.Clipped);
  for (int y = g.Clipped.Top; y < g.Clipped.Bottom; ++y) {
    blendRow(d, y - g.Box.Top, background.ScanLine(y) + bpp * g.Clipped.Left, bpp, row.data());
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
