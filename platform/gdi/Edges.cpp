// 3-D edges and focus rectangles in the classic look; colours come from the system palette.
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/gdi/CoordinateLimits.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Edges.h"

namespace {

struct Ring {
  TColor topLeft, bottomRight;
};

// The colours of the outer or the inner line of an edge, if it has that line.
std::optional<Ring> RingColors(unsigned edge, unsigned flags, bool outer) {
  const unsigned both = outer ? BDR_OUTER : BDR_INNER;
  const unsigned kind = edge & both;
  if (kind == 0 || kind == both) return std::nullopt;
  if (flags & BF_MONO) return outer ? Ring{clWindowFrame, clWindowFrame} : Ring{clWindow, clWindow};
  if (flags & BF_FLAT) return outer ? Ring{clBtnShadow, clBtnShadow} : Ring{clBtnFace, clBtnFace};
  // Indexed by outer, raised, soft; the soft look only changes the top and left.
  static constexpr TColor kTopLeft[2][2][2] = {
      {{cl3DDkShadow, clBtnShadow}, {clBtnHighlight, cl3DLight}},
      {{clBtnShadow, cl3DDkShadow}, {cl3DLight, clBtnHighlight}}};
  static constexpr TColor kBottomRight[2][2] = {{cl3DLight, clBtnShadow},
                                                {clBtnHighlight, cl3DDkShadow}};
  const bool raised = kind == (outer ? BDR_RAISEDOUTER : BDR_RAISEDINNER);
  const bool soft = flags & BF_SOFT;
  return Ring{kTopLeft[outer][raised][soft], kBottomRight[outer][raised]};
}

// Each line is one pixel: the top and left ones stop short of the corners the bottom and right
// ones take, so a raised edge has its dark corners top right and bottom left.
void DrawRing(DC& dc, TRect& rect, TColor topLeft, TColor bottomRight, unsigned sides) {
  const TRect r = rect;
  const int topEnd = (sides & BF_RIGHT) ? r.Right - 1 : r.Right;
  const int leftEnd = (sides & BF_BOTTOM) ? r.Bottom - 1 : r.Bottom;
  if (sides & BF_TOP) dc.FillRect({r.Left, r.Top, topEnd, r.Top + 1}, Brush(topLeft));
  if (sides & BF_LEFT) dc.FillRect({r.Left, r.Top, r.Left + 1, leftEnd}, Brush(topLeft));
  if (sides & BF_BOTTOM) dc.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, Brush(bottomRight));
  if (sides & BF_RIGHT) dc.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, Brush(bottomRight));
  if (sides & BF_LEFT) ++rect.Left;
  if (sides & BF_TOP) ++rect.Top;
  if (sides & BF_RIGHT) --rect.Right;
  if (sides & BF_BOTTOM) --rect.Bottom;
}

}  // namespace

bool DC::DrawEdge(TRect& rect, unsigned edge, unsigned flags) {
  if (flags & BF_DIAGONAL) return false;  // diagonal edges are not drawn
  TRect inside = ClampRect(rect);
  const unsigned sides = flags & BF_RECT;
  for (bool outer : {true, false})
    if (const std::optional<Ring> ring = RingColors(edge, flags, outer); ring && !inside.IsEmpty())
      DrawRing(*this, inside, ring->topLeft, ring->bottomRight, sides);
  if ((flags & BF_MIDDLE) && !inside.IsEmpty())
    FillRect(inside, Brush((flags & BF_MONO) ? clWindow : clBtnFace));
  if (flags & BF_ADJUST) rect = inside;
  return true;
}

// Every other pixel of the rectangle's outline inverted, starting at its top left corner, so that
// drawing the same focus rectangle again takes it away.
void DC::DrawFocusRect(const TRect& rect) {
  const TRect r = ClampRect(rect);
  TRect visible;
  if (r.IsEmpty() || GetClipBox(visible) == NULLREGION) return;
  // Only the dots that can be seen are made.
  const TRect seen = r.Intersect(visible);
  if (seen.IsEmpty()) return;
  std::vector<TRect> dots;
  const auto dot = [&](int x, int y) {
    if ((static_cast<long long>(x) - r.Left + y - r.Top) % 2 == 0)
      dots.push_back({x, y, x + 1, y + 1});
  };
  for (int x = seen.Left; x < seen.Right; ++x) {
    dot(x, r.Top);
    if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
  }
  for (int y = std::max(seen.Top, r.Top + 1); y < std::min(seen.Bottom, r.Bottom - 1); ++y) {
    dot(r.Left, y);
    if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
  }
  InvertRgn(Region::FromRects(dots));
}
