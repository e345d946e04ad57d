// Lines, polylines and rectangles with the selected pen.
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"

namespace {

int CeilDiv(long long a, long long b) {  // b > 0
  long long q = a / b;
  if (a % b != 0 && a > 0) ++q;
  return static_cast<int>(q);
}

// The pixels of a one-pixel line from a to b, b excluded, in drawing order. One pixel a column
// for lines flatter than 45 degrees and one a row for steeper ones; where the line passes
// exactly between two pixels the upper (or, for steep lines, the left) one is lit, whichever
// way the line runs.
template <class F>
void ForEachLinePixel(TPoint a, TPoint b, F&& f) {
  const long long dx = b.X - a.X, dy = b.Y - a.Y;
  const long long adx = std::llabs(dx), ady = std::llabs(dy);
  if (adx >= ady) {
    const int step = dx < 0 ? -1 : 1;
    for (long long i = 0; i < adx; ++i)
      f(a.X + static_cast<int>(i) * step, a.Y + CeilDiv(2 * i * dy - adx, 2 * adx));
  } else {
    const int step = dy < 0 ? -1 : 1;
    for (long long i = 0; i < ady; ++i)
      f(a.X + CeilDiv(2 * i * dx - ady, 2 * ady), a.Y + static_cast<int>(i) * step);
  }
}

// On and off runs of the dashed styles, in pixels.
std::span<const int> DashPattern(PenStyle style) {
  static constexpr std::array<int, 2> kDash{18, 6}, kDot{3, 3};
  static constexpr std::array<int, 4> kDashDot{9, 6, 3, 6};
  static constexpr std::array<int, 6> kDashDotDot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
  }
}

// Whether the pixel at a position along a dashed line is on a dash.
bool OnDash(std::span<const int> pattern, int phase) {
  int period = 0;
  for (int run : pattern) period += run;
  int at = phase % period;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (at < pattern[i]) return i % 2 == 0;
    at -= pattern[i];
  }
  return false;
}

// The span [lo, hi] a wide pen covers around the pixel it is centred on.
std::pair<int, int> PenSpan(int width) {
  const int lo = -(width / 2);
  return {lo, lo + width - 1};
}

// The rows of a round pen tip of the given width centred on (x, y).
void AddPenTip(std::vector<TRect>& rects, int x, int y, int width) {
  const auto [lo, hi] = PenSpan(width);
  const double centre = (lo + hi) / 2.0, radius2 = width * width / 4.0;
  for (int dy = lo; dy <= hi; ++dy) {
    int first = hi + 1, last = lo - 1;
    for (int dx = lo; dx <= hi; ++dx) {
      if ((dx - centre) * (dx - centre) + (dy - centre) * (dy - centre) > radius2) continue;
      first = std::min(first, dx);
      last = std::max(last, dx);
    }
    if (first <= last) rects.push_back({x + first, y + dy, x + last + 1, y + dy + 1});
  }
}

}  // namespace

TPoint DC::MoveTo(int x, int y) {
  dashPhase_ = 0;
  return std::exchange(state_.position, TPoint{x, y});
}

void DC::LineTo(int x, int y) {
  DrawLine(state_.position, {x, y});
  state_.position = {x, y};
}

// Unlike LineTo, a polyline neither uses nor moves the current position.
void DC::Polyline(std::span<const TPoint> points) {
  const int phase = std::exchange(dashPhase_, 0);
  for (size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i]);
  dashPhase_ = phase;
}

void DC::DrawLine(TPoint from, TPoint to) {
  const Pen& pen = state_.pen;
  if (pen.IsNull()) return;
  const TPoint a = ToBitmap(from), b = ToBitmap(to);
  if (pen.Width() > 1) {
    // A wide line has round ends and, unlike a thin one, covers its end point.
    std::vector<TRect> rects;
    ForEachLinePixel(a, b, [&](int x, int y) { AddPenTip(rects, x, y, pen.Width()); });
    AddPenTip(rects, b.X, b.Y, pen.Width());
    Region area = Region::FromRects(rects);
    area.CombineWith(Visible(), RGN_AND);
    PaintArea(area, Brush(pen.Color()), state_.rop2);
    return;
  }
  const Region& visible = Visible();
  Surface surface(*target_);
  const std::uint32_t penWord = ColorToWord(ColorToRGB(pen.Color()));
  const std::uint32_t gapWord = ColorToWord(ColorToRGB(state_.bkColor));
  const std::span<const int> dashes = DashPattern(pen.EffectiveStyle());
  const bool paintGaps = state_.bkMode == OPAQUE;
  ForEachLinePixel(a, b, [&](int x, int y) {
    const bool on = dashes.empty() || OnDash(dashes, dashPhase_++);
    if ((on || paintGaps) && visible.Contains(x, y))
      surface.Put(x, y, ApplyRop2(state_.rop2, on ? penWord : gapWord, surface.Get(x, y)));
  });
}

void DC::Rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const Pen& pen = state_.pen;
  if (pen.IsNull()) {
    // Without an outline the filled area is one pixel smaller to the right and below.
    PaintArea(VisiblePart(TRect{left, top, right - 1, bottom - 1}), state_.brush, state_.rop2);
    return;
  }
  const int w = pen.Width();
  TRect outer{left, top, right, bottom}, hole = outer.Inflate(-w, -w);
  if (w > 1 && pen.Style() != PS_INSIDEFRAME) {
    // A wide pen is centred on the one-pixel outline.
    const auto [lo, hi] = PenSpan(w);
    outer = {left + lo, top + lo, right + hi, bottom + hi};
    hole = {left + hi + 1, top + hi + 1, right - 1 + lo, bottom - 1 + lo};
  }
  if (!hole.IsEmpty()) PaintArea(VisiblePart(hole), state_.brush, state_.rop2);
  if (right - left < 1 || bottom - top < 1) return;
  if (w == 1 && pen.EffectiveStyle() != PS_SOLID && pen.EffectiveStyle() != PS_INSIDEFRAME) {
    const std::array<TPoint, 5> path{{{left, top}, {right - 1, top}, {right - 1, bottom - 1},
                                      {left, bottom - 1}, {left, top}}};
    Polyline(path);
    return;
  }
  Region frame = Region::Rect(outer);
  if (!hole.IsEmpty()) frame.CombineWith(Region::Rect(hole), RGN_DIFF);
  PaintArea(VisiblePart(frame), Brush(pen.Color()), state_.rop2);
}
