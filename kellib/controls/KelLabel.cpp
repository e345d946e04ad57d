#include <algorithm>
#include <cmath>
#include <numbers>

#include "kellib/controls/CaptionText.h"
#include "kellib/controls/KelCtrls.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Exception.h"

namespace {

// The caption font turned by the angle, from the font's own description.
Font TurnedFont(const TFont& font, int angle) {
  LogFont logFont = font.GetLogFont();
  // GDI counts escapement in tenths of a degree, so 45 becomes 450. Raster fonts do not turn,
  // hence the demand for TrueType that follows.
  logFont.lfEscapement = angle * 10;
  logFont.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  return Font(logFont);
}

// Offsets and depths may be any 32-bit value; a caption shifted further than this is out of
// every label's sight anyway, and holding it there keeps the coordinates in range.
constexpr int kFarthestShift = 1 << 24;

int Held(long long value) { return static_cast<int>(std::clamp<long long>(value, -kFarthestShift, kFarthestShift)); }

// The 0LL makes each sum 64 bits wide before it is clamped. In int, an offset of 2147483647 added
// to an edge at 10 would overflow; here it comes out as 16777216.
TRect Shifted(const TRect& r, TPoint by) {
  return {Held(0LL + r.Left + by.X), Held(0LL + r.Top + by.Y), Held(0LL + r.Right + by.X),
          Held(0LL + r.Bottom + by.Y)};
}

TPoint Step(TDirection direction, int depth) { return Displacement(direction, Held(depth)); }

// Throws before the calling setter has stored anything, so a rejected value leaves the field and
// the style unchanged.
void CheckShadowRange(const char* name, int value, int max) {
  if (value > max)
    throw EConvertError(std::string(name) + " " + std::to_string(value) + " is outside 0.." + std::to_string(max));
}

}  // namespace

TKelCustomLabel::TKelCustomLabel(TComponent* owner) : TWithMouseEvents<TCustomLabel>(owner) {}

void TKelCustomLabel::SetAngle(int value) {
  // The remainder keeps the sign: -90 stays -90 and is then lifted to 270, while 720 becomes 0.
  // The quadrant tests in TurnedCaptionRect rely on the range 0 to 359.
  value %= 360;
  if (value < 0) value += 360;
  if (value == angle_) return;
  angle_ = value;
  const double radians = value * std::numbers::pi / 180.0;
  cosine_ = std::cos(radians);
  sine_ = std::sin(radians);
  // Auto-sizing is not switched on again when the angle returns to 0.
  if (value > 0 && AutoSize()) SetAutoSize(false);
  Invalidate();
}

void TKelCustomLabel::SetOffset(int& offset, int value) {
  if (value == offset) return;
  offset = value;
  // A shift to the left or up stays inside what the caption's own size covers.
  if (value > 0 && AutoSize()) SetAutoSize(false);
  Invalidate();
}

void TKelCustomLabel::SetOffsetX(int value) { SetOffset(offsetX_, value); }
void TKelCustomLabel::SetOffsetY(int value) { SetOffset(offsetY_, value); }

// An equal value returns before the style is touched. A real change marks the style as ssCustom,
// unless applyingStyle_ says that SetShadowStyle is the caller.
template <class T>
void TKelCustomLabel::SetEffect(T& field, T value) {
  if (field == value) return;
  field = value;
  if (!applyingStyle_) shadowStyle_ = ssCustom;
  Invalidate();
}

void TKelCustomLabel::SetHighlightDirection(TDirection value) { SetEffect(highlightDirection_, value); }
void TKelCustomLabel::SetHighlightDepth(int value) { SetEffect(highlightDepth_, value); }
void TKelCustomLabel::SetHighlightColor(TColor value) { SetEffect(highlightColor_, value); }
void TKelCustomLabel::SetShadowDirection(TDirection value) { SetEffect(shadowDirection_, value); }
void TKelCustomLabel::SetShadowDepth(TShadowDepth value) {
  CheckShadowRange("ShadowDepth", value, ShadowDepthMax);
  SetEffect(shadowDepth_, value);
}
void TKelCustomLabel::SetShadowSize(TShadowSize value) {
  CheckShadowRange("ShadowSize", value, ShadowSizeMax);
  SetEffect(shadowSize_, value);
}
void TKelCustomLabel::SetShadowColor(TColor value) { SetEffect(shadowColor_, value); }

namespace {

// What a ready-made look sets; ssCustom sets nothing.
struct Look {
  TDirection highlightDirection;
  int highlightDepth;
  TDirection shadowDirection;
  int shadowDepth;
  int shadowSize;
  bool faceColoredFont;
};

Look LookOf(TShadowStyle style) {
  switch (style) {
    case ssRaised: return {drUpLeft, 1, drNone, 0, 0, false};
    case ssRaisedColor: return {drUpLeft, 1, drDownRight, 1, 1, true};
    case ssRaisedShadow: return {drUpLeft, 1, drDownRight, 1, 1, false};
    case ssRaisedThickShadow: return {drUpLeft, 1, drDownRight, 1, 4, false};
    case ssRecessed: return {drDownRight, 1, drNone, 0, 0, false};
    case ssRecessedColor: return {drDownRight, 1, drUpLeft, 1, 1, true};
    case ssRecessedShadow: return {drDownRight, 1, drUpLeft, 1, 1, false};
    case ssShadow: return {drNone, 0, drDownRight, 2, 1, false};
    case ssThickShadow: return {drNone, 0, drDownRight, 1, 4, false};
    // ssNone ends here too, with no direction and no depth.
    default: return {drNone, 0, drNone, 0, 0, false};
  }
}

}  // namespace

void TKelCustomLabel::SetShadowStyle(TShadowStyle value) {
  if (value == shadowStyle_) return;
  // ssCustom stops after this assignment and keeps the current effect values as its starting
  // point.
  shadowStyle_ = value;
  if (value == ssCustom) return;
  const Look look = LookOf(value);
  // Without this flag, the first setter that changes a field would set shadowStyle_ back to
  // ssCustom. The guard lowers it even if a setter throws.
  applyingStyle_ = true;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{applyingStyle_};
  SetHighlightDirection(look.highlightDirection);
  SetHighlightDepth(look.highlightDepth);
  SetHighlightColor(clBtnHighlight);
  SetShadowDirection(look.shadowDirection);
  SetShadowDepth(static_cast<TShadowDepth>(look.shadowDepth));
  SetShadowSize(static_cast<TShadowSize>(look.shadowSize));
  SetShadowColor(clBtnShadow);
  // This changes the label's font itself. The other looks do not touch its colour, so it stays
  // after a later switch of style.
  if (look.faceColoredFont) Font()->SetColor(clBtnFace);
}

void TKelCustomLabel::SetVerticalAlignment(TVerticalAlignment value) {
  if (value == verticalAlignment_) return;
  verticalAlignment_ = value;
  Invalidate();
}

unsigned TKelCustomLabel::TextFlags() const {
  unsigned flags = DrawTextBiDiModeFlags(AlignmentFlag(Alignment()) | DT_EXPANDTABS);
  if (WordWrap()) flags |= DT_WORDBREAK;
  if (!ShowAccelChar()) flags |= DT_NOPREFIX;
  return flags;
}

TRect TKelCustomLabel::TurnedCaptionRect(const TRect& client, const ::Font& turned) const {
  const TSize extent = turned.TextExtent(Caption());
  const int wc = static_cast<int>(extent.cx * cosine_), ws = static_cast<int>(extent.cx * sine_);
  const int hc = static_cast<int>(extent.cy * cosine_), hs = static_cast<int>(extent.cy * sine_);
  int bw, bh;
  TPoint origin;
  if (angle_ < 90) {
    bw = wc + hs, bh = ws + hc;
  } else if (angle_ < 180) {
    bw = hs - wc, bh = ws - hc;
  } else if (angle_ < 270) {
    bw = -wc - hs, bh = -ws - hc;
  } else {
    bw = wc - hs, bh = hc - ws;
  }
  // The box never grows past the client area, so alignment keeps it inside.
  bw = std::min(bw, client.Right);
  bh = std::min(bh, client.Bottom);
  TRect r = Bounds(client.Left, client.Top, bw, bh);
  const TAlignment alignment = BiDiAlignment(Alignment());
  if (alignment == taCenter) r = Shifted(r, {(client.Right - bw) / 2, 0});
  else if (alignment == taRightJustify) r = Shifted(r, {client.Right - bw, 0});
  r = Shifted(r, {0, AlignedOffset(verticalAlignment_, client.Bottom - bh)});
  // The text starts at the corner of its turned cell that leads the baseline.
  if (angle_ < 90) origin = {0, ws};
  else if (angle_ < 180) origin = {-wc, bh};
  else if (angle_ < 270) origin = {bw, -hc};
  else origin = {-hs, 0};
  return Shifted(r, origin);
}

void TKelCustomLabel::Paint() {
  TCanvas& canvas = *Canvas();
  const unsigned flags = TextFlags();
  TRect r = ClientRect();
  if (!Transparent()) {
    canvas.Brush()->SetColor(Color());
    canvas.Brush()->SetStyle(bsSolid);
    canvas.FillRect(r);
  }
  DC& dc = *canvas.Handle();
  const int saved = dc.SaveDC();
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(UseRightToLeftReading() ? TA_RTLREADING : 0);  // for the turned caption
  const std::string caption = Caption();
  const ::Font font = angle_ != 0 ? TurnedFont(*Font(), angle_) : Font()->Handle();
  dc.SelectObject(font);
  if (angle_ != 0) {
    r = TurnedCaptionRect(r, font);
  } else {
    r = VerticallyAligned(dc, caption, r, flags, verticalAlignment_);
  }
  r = Shifted(r, {offsetX_, offsetY_});

  const auto pass = [&](const TRect& at, TColor color) {
    dc.SetTextColor(ColorToRGB(color));
    if (angle_ != 0) {
      dc.TextOut(at.Left, at.Top, caption);
    } else {
      TRect box = at;
      dc.DrawText(caption, box, flags);
    }
  };
  if (!Enabled()) {
    pass(Shifted(r, {1, 1}), clBtnHighlight);
    pass(r, clBtnShadow);
  } else {
    if (shadowStyle_ != ssNone) {
      TRect shadow = Shifted(r, Step(shadowDirection_, shadowDepth_));
      const TPoint step = Step(shadowDirection_, 1);
      for (int copy = 0; copy < shadowSize_; ++copy) {
        pass(shadow, shadowColor_);
        shadow = Shifted(shadow, step);
      }
      pass(Shifted(r, Step(highlightDirection_, highlightDepth_)), highlightColor_);
    }
    pass(r, Font()->Color());
  }
  dc.RestoreDC(saved);
}

const TClassInfo& TKelCustomLabel::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TKelCustomLabel>("TKelCustomLabel", TCustomLabel::StaticClass())
          .Declare("Angle", &TKelCustomLabel::Angle, &TKelCustomLabel::SetAngle)
          .Declare("OffsetX", &TKelCustomLabel::OffsetX, &TKelCustomLabel::SetOffsetX)
          .Declare("OffsetY", &TKelCustomLabel::OffsetY, &TKelCustomLabel::SetOffsetY)
          .Declare("HighlightDirection", &TKelCustomLabel::HighlightDirection,
                   &TKelCustomLabel::SetHighlightDirection)
          .Declare("HighlightDepth", &TKelCustomLabel::HighlightDepth, &TKelCustomLabel::SetHighlightDepth)
          .DeclareColor("HighlightColor", &TKelCustomLabel::HighlightColor, &TKelCustomLabel::SetHighlightColor)
            .Default(clBtnHighlight)
          // The vertical alignment by its other name: stored once, as VerticalAlignment.
          .Declare("Layout", &TKelCustomLabel::Layout, &TKelCustomLabel::SetLayout).Stored(false)
          .Declare("ShadowStyle", &TKelCustomLabel::ShadowStyle, &TKelCustomLabel::SetShadowStyle)
          .Declare("ShadowDirection", &TKelCustomLabel::ShadowDirection, &TKelCustomLabel::SetShadowDirection)
          .Declare("ShadowDepth", &TKelCustomLabel::ShadowDepth, &TKelCustomLabel::SetShadowDepth)
            .Range(ShadowDepthMin, ShadowDepthMax)
          .Declare("ShadowSize", &TKelCustomLabel::ShadowSize, &TKelCustomLabel::SetShadowSize)
            .Range(ShadowSizeMin, ShadowSizeMax)
          .DeclareColor("ShadowColor", &TKelCustomLabel::ShadowColor, &TKelCustomLabel::SetShadowColor)
            .Default(clBtnShadow)
          .Declare("VerticalAlignment", &TKelCustomLabel::VerticalAlignment,
                   &TKelCustomLabel::SetVerticalAlignment)
          .Declare("OnMouseEnter", &TKelCustomLabel::OnMouseEnter, &TKelCustomLabel::SetOnMouseEnter)
          .Declare("OnMouseLeave", &TKelCustomLabel::OnMouseLeave, &TKelCustomLabel::SetOnMouseLeave)
          .Build();
  return info;
}

const TClassInfo& TKelLabel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TKelLabel>("TKelLabel", TKelCustomLabel::StaticClass())
      .Publish("Align", "Alignment", "Angle", "AutoSize", "Caption", "Color", "DragCursor", "DragMode",
               "Enabled", "FocusControl", "Font", "HighlightDirection", "HighlightDepth", "HighlightColor",
               "Layout", "OffsetX", "OffsetY", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
               "ShadowStyle", "ShadowDirection", "ShadowDepth", "ShadowSize", "ShadowColor", "ShowAccelChar",
               "ShowHint", "Transparent", "VerticalAlignment", "Visible", "WordWrap", "OnClick",
               "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseEnter",
               "OnMouseLeave", "OnMouseMove", "OnMouseUp", "OnStartDrag", "Anchors", "BiDiMode",
               "Constraints", "DragKind", "ParentBiDiMode", "OnEndDock", "OnStartDock", "OnContextPopup")
      .Build();
  return info;
}
