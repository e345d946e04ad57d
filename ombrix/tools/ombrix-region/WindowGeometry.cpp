#include "ombrix/tools/ombrix-region/WindowGeometry.h"

#include "platform/user/SystemMetrics.h"

namespace {

// How far the client area lies inside the outer edges: the frame on every side, the caption
// under the top frame.
struct TInsets {
  int side, top, bottom;
  int Horizontal() const { return 2 * side; }
  int Vertical() const { return top + bottom; }
};

TInsets InsetsOf(TFormBorderStyle style) {
  const bool sizeable = style == bsSizeable || style == bsSizeToolWin;
  const bool small = style == bsToolWindow || style == bsSizeToolWin;
  if (style == bsNone) return {0, 0, 0};
  const int fx = GetSystemMetrics(sizeable ? SM_CXFRAME : SM_CXDLGFRAME);
  const int fy = GetSystemMetrics(sizeable ? SM_CYFRAME : SM_CYDLGFRAME);
  return {fx, fy + GetSystemMetrics(small ? SM_CYSMCAPTION : SM_CYCAPTION), fy};
}

}  // namespace

std::optional<TFormBorderStyle> BorderStyleNamed(std::string_view name) {
  const std::optional<int> ordinal = EnumInfo(TFormBorderStyle{}).Ordinal(name);
  if (!ordinal) return std::nullopt;
  return static_cast<TFormBorderStyle>(*ordinal);
}

TRect DefaultClient(const TWindowOptions& window) {
  const TInsets i = InsetsOf(window.designing ? bsSizeable : window.border);
  return {i.side, i.top, window.size.cx - i.side, window.size.cy - i.bottom};
}

TMacroGeometry GeometryOf(const TWindowOptions& window) {
  const TRect client = window.client.value_or(DefaultClient(window));
  TMacroGeometry g;
  g.Bounds = {0, 0, window.size.cx, window.size.cy};
  g.ClientOrigin = {client.Left, client.Top};
  g.ClientSize = {client.Width(), client.Height()};
  g.ToolWindow = window.border == bsToolWindow || window.border == bsSizeToolWin;
  g.CaptionHeight = GetSystemMetrics(SM_CYCAPTION);
  g.SmallCaptionHeight = GetSystemMetrics(SM_CYSMCAPTION);
  if (window.designing) {
    // The designer frames every form as sizeable with a full caption: the run-time window lies
    // that much further in, and the designer's window is that much larger.
    const TInsets design = InsetsOf(bsSizeable), run = InsetsOf(window.border);
    g.XOrigin = design.side - run.side;
    g.YOrigin = design.top - run.top;
    g.DesignWidth = design.Horizontal() - run.Horizontal();
    g.DesignHeight = design.Vertical() - run.Vertical();
  }
  return g;
}
