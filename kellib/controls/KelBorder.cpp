#include <algorithm>
#include <climits>

#include "kellib/controls/BevelRings.h"
#include "kellib/controls/KelCtrls.h"
#include "platform/core/ClassBuilder.h"

namespace {

// The rings stop at the middle of the control anyway; a width past int's range is as good as
// the largest int.
int ClampedWidth(std::uint32_t width) { return static_cast<int>(std::min<std::uint32_t>(width, INT_MAX)); }

}  // namespace

TKelBorder::TKelBorder(TComponent* owner) : TWithMouseEvents<TGraphicControl>(owner) {
  SetBounds(Left(), Top(), 50, 50);
}

// Shared by the plain setters: setting the same value again causes no repaint. Checks on the value
// belong in the caller, before this runs.
template <class T>
void TKelBorder::Change(T& field, T value) {
  if (field == value) return;
  field = value;
  Invalidate();
}

// Writes the width directly, as SetBevelWidth refuses changes while 3-D is on. A width chosen
// earlier is not kept: 5 becomes 2 when 3-D goes on and 1 when it goes off again.
void TKelBorder::SetBevelCtl3D(bool value) {
  if (value == bevelCtl3D_) return;
  bevelCtl3D_ = value;
  bevelWidth_ = value ? 2 : 1;
  Invalidate();
}

void TKelBorder::SetBevelWidth(TBevelWidth value) {
  // Two rings of their own colours make a 3-D bevel; its width is not the user's to choose.
  if (bevelCtl3D_) return;
  // The type is unsigned, so only 0 fails here. While 3-D is on even 0 is ignored without an
  // error, because the return above comes first.
  if (value < 1) throw EConvertError("BevelWidth " + std::to_string(value) + " is less than 1");
  Change(bevelWidth_, value);
}

void TKelBorder::SetBevelInner(TBevelCut value) { Change(bevelInner_, value); }
void TKelBorder::SetBevelOuter(TBevelCut value) { Change(bevelOuter_, value); }
void TKelBorder::SetBevelSides(TSides value) { Change(bevelSides_, value); }
void TKelBorder::SetBorderColor(TColor value) { Change(borderColor_, value); }
void TKelBorder::SetBorderWidth(TBorderWidth value) { Change(borderWidth_, value); }

void TKelBorder::Paint() {
  // The rings shrink this local copy, not the control. At 50 by 50 with a lowered outer bevel of
  // 1, a border of 3 and no inner bevel, it ends as 42 by 42.
  TRect r = ClientRect();
  DrawBevelFrame(*Canvas(), r, {bevelOuter_, bevelInner_, bevelSides_, bevelCtl3D_,
                                ClampedWidth(bevelWidth_), borderColor_, ClampedWidth(borderWidth_), Color()});
}

const TClassInfo& TKelBorder::StaticClass() {
  static const TClassInfo info = TClassBuilder<TKelBorder>("TKelBorder", TGraphicControl::StaticClass())
      .Property("BevelCtl3D", &TKelBorder::BevelCtl3D, &TKelBorder::SetBevelCtl3D)
      .Property("BevelInner", &TKelBorder::BevelInner, &TKelBorder::SetBevelInner).Default(bvNone)
      .Property("BevelOuter", &TKelBorder::BevelOuter, &TKelBorder::SetBevelOuter).Default(bvLowered)
      .Property("BevelSides", &TKelBorder::BevelSides, &TKelBorder::SetBevelSides).Default(AllSides)
      .Property("BevelWidth", &TKelBorder::BevelWidth, &TKelBorder::SetBevelWidth).Range(1, 0xFFFFFFFF).Default(1)
      .ColorProperty("BorderColor", &TKelBorder::BorderColor, &TKelBorder::SetBorderColor).Default(clBtnFace)
      .Property("BorderWidth", &TKelBorder::BorderWidth, &TKelBorder::SetBorderWidth)
      .Property("OnMouseEnter", &TKelBorder::OnMouseEnter, &TKelBorder::SetOnMouseEnter)
      .Property("OnMouseLeave", &TKelBorder::OnMouseLeave, &TKelBorder::SetOnMouseLeave)
      .Publish("Align", "ParentShowHint", "ShowHint", "Visible", "Anchors", "Constraints")
      .Build();
  return info;
}
