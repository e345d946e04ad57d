// Lines and polylines with the selected pen.
#include <algorithm>
#include <array>
#include <cmath>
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

// The pixels of a one-pixel line from a to b, b excluded, as f(x, y, i) with i the pixel's index
// along the line; only those whose position along the line's main axis lies within the window
// are visited. One pixel a column for lines flatter than 45 degrees and one a row for steeper
// ones; where the line passes exactly between two pixels the upper (or, for steep lines, the
// left) one is lit, whichever way the line runs.
template <class F>
void ForEachLinePixel(TPoint a, TPoint b, const TRect& window, F&& f) {
  const long long dx = static_cast<long long>(b.X) - a.X, dy = static_cast<long long>(b.Y) - a.Y;
  const long long adx = std::llabs(dx), ady = std::llabs(dy);
  const bool flat = adx >= ady;
  const long long length = flat ? adx : ady, minor = flat ? dy : dx;
  const int step = (flat ? dx : dy) < 0 ? -1 : 1;
  const int start = flat ? a.X : a.Y;
  const long long low = flat ? window.Left : window.Top;
  const long long high = flat ? window.Right : window.Bottom;
  // The indices whose main coordinate start + i * step lies in [low, high).
  const long long first = std::max(step > 0 ? low - start : start - high + 1, 0LL);
  const long long last = std::min(step > 0 ? high - start : start - low + 1, length);
  for (long long i = first; i < last; ++i) {
    const int along = start + static_cast<int>(i) * step;
    const int across = (flat ? a.Y : a.X) + CeilDiv(2 * i * minor - length, 2 * length);
    if (flat)
      f(along, across, i);
    else
      f(across, along, i);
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

int DashPeriod(std::span<const int> pattern) {
  int period = 0;
  for (int run : pattern) period += run;
  return period == 0 ? 1 : period;
}

// Whether the pixel at a position along a dashed line is on a dash.
bool OnDash(std::span<const int> pattern, long long phase) {
  long long at = phase % DashPeriod(pattern);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (at < pattern[i]) return i % 2 == 0;
    at -= pattern[i];
  }
  return false;
}

// The rows of a round pen tip centred on (x, y): the pixels of the pen's span whose centres lie
// within half the pen's width of the span's centre.
void AddPenTip(std::vector<TRect>& rects, int x, int y, const Pen& pen) {
  const int lo = pen.SpanFirst(), hi = pen.SpanLast();
  const double centre = (lo + hi) / 2.0, radius = pen.Width() / 2.0;
  for (int dy = lo; dy <= hi; ++dy) {
    const double rise = dy - centre, reach2 = radius * radius - rise * rise;
    if (reach2 < 0) continue;
    const double reach = std::sqrt(reach2);
    const int first = std::max(lo, static_cast<int>(std::ceil(centre - reach)));
    const int last = std::min(hi, static_cast<int>(std::floor(centre + reach)));
    if (first <= last) rects.push_back({x + first, y + dy, x + last + 1, y + dy + 1});
  }
}

}  // namespace

TPoint DC::MoveTo(int x, int y) {
  dashPhase_ = 0;
  if (path_) path_->MoveTo(LPtoDP({x, y}));
  return std::exchange(state_.position, TPoint{x, y});
}

void DC::LineTo(int x, int y) {
  if (path_) path_->LineTo(LPtoDP(state_.position), LPtoDP({x, y}));
  else DrawLine(state_.position, {x, y});
  state_.position = {x, y};
}

// Unlike LineTo, a polyline neither uses nor moves the current position.
void DC::Polyline(std::span<const TPoint> points) {
  if (path_) {
    path_->Polyline(ToDevice(points));
    return;
  }
  const int phase = std::exchange(dashPhase_, 0);
  for (size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i]);
  dashPhase_ = phase;
}

void DC::DrawLine(TPoint from, TPoint to) {
  const Pen& pen = state_.pen;
  if (pen.IsNull()) return;
  const TPoint a = ToBitmap(from), b = ToBitmap(to);
  const Region& visible = Visible();
  if (pen.Width() > 1) {
    // A wide line has round ends and, unlike a thin one, covers its end point.
    const TRect window = visible.Box().Inflate(pen.Width(), pen.Width());
    std::vector<TRect> rects;
    ForEachLinePixel(a, b, window, [&](int x, int y, long long) { AddPenTip(rects, x, y, pen); });
    AddPenTip(rects, b.X, b.Y, pen);
    Region area = Region::FromRects(rects);
    area.CombineWith(visible, RGN_AND);
    PaintArea(area, Brush(pen.Color()), state_.rop2);
    return;
  }
  Surface surface(*target_);
  const std::uint32_t penWord = ColorToWord(ColorToRGB(pen.Color()));
  const std::uint32_t gapWord = ColorToWord(ColorToRGB(state_.bkColor));
  const std::span<const int> dashes = DashPattern(pen.EffectiveStyle());
  const bool paintGaps = state_.bkMode == OPAQUE;
  const int phase = dashPhase_;
  ForEachLinePixel(a, b, visible.Box(), [&](int x, int y, long long i) {
    const bool on = dashes.empty() || OnDash(dashes, phase + i);
    if ((on || paintGaps) && visible.Contains(x, y))
      surface.Put(x, y, ApplyRop2(state_.rop2, on ? penWord : gapWord, surface.Get(x, y)));
  });
  // The pattern goes on from the line's end, whether or not all of it was visible.
  const long long length = std::max(std::llabs(static_cast<long long>(b.X) - a.X),
                                    std::llabs(static_cast<long long>(b.Y) - a.Y));
  dashPhase_ = static_cast<int>((phase + length) % DashPeriod(dashes));
}
