#include "ombrix/runtime/DecorControls.h"
#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Clock.h"
#include "platform/user/Input.h"
#include "platform/user/LoadImage.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/menus/Menus.h"

namespace {
constexpr int kIconSize = 16;
}  // namespace

TMenuHotSpot::TMenuHotSpot(TComponent* owner)
    : TCustomControl(FormOwner(owner, StaticClass())),
      glyph_(std::make_unique<TBitmap>()),
      coordinator_(GetCoordinator(static_cast<TCustomForm*>(owner))) {
  SetBounds(Left(), Top(), kIconSize, kIconSize);
  coordinator_->AddMenuHotSpot(this);
}

TMenuHotSpot::~TMenuHotSpot() { coordinator_->DeleteMenuHotSpot(this); }

TCustomForm* TMenuHotSpot::Form() const { return coordinator_->Form(); }

TPopupMenu* TMenuHotSpot::HotSpotMenu() const { return dynamic_cast<TPopupMenu*>(PopupMenu()); }

void TMenuHotSpot::SetGlyph(const TBitmap* value) {
  glyph_->Assign(value);
  if (!glyph_->Empty()) {
    SetBounds(Left(), Top(), glyph_->Width(), glyph_->Height());
    glyph_->SetTransparent(transparent_);
    if (transparent_) glyph_->SetTransparentMode(tmAuto);
  }
  Invalidate();
}

void TMenuHotSpot::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  if (!glyph_->Empty()) {
    glyph_->SetTransparentMode(tmAuto);
    glyph_->SetTransparent(value);
  }
  Repaint();
}

void TMenuHotSpot::SetColor(int index, TColor value) {
  if (colors_[index] == value) return;
  colors_[index] = value;
  // An opaque glyph covers the whole fill.
  if (transparent_) Invalidate();
}

void TMenuHotSpot::CallMenu() {
  const TPoint at = Form()->ClientToScreen({Left(), Top() + Height()});
  HotSpotMenu()->Popup(at.X, at.Y);
}

void TMenuHotSpot::MouseDown(TMouseButton button, TShiftState, int, int) {
  if (button != mbLeft || !HotSpotMenu()) return;
  // The second press of a double click leaves the menu to the double click.
  const std::uint32_t now = GetTickCount();
  if (now - lastPress_ > GetDoubleClickTime()) CallMenu();
  lastPress_ = now;
}

void TMenuHotSpot::DblClick() {
  TCustomControl::DblClick();
  ClickDefaultItem(HotSpotMenu());
}

void TMenuHotSpot::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(colors_[Form()->Active() ? 1 : 0]);
  canvas->FillRect(ClientRect());
  if (!glyph_->Empty()) {
    canvas->Draw(0, 0, glyph_.get());
    return;
  }
  // Without a glyph the hot spot is the program's icon, whatever size it was given.
  if (Width() != kIconSize || Height() != kIconSize) SetBounds(Left(), Top(), kIconSize, kIconSize);
  if (const std::optional<Icon> icon = LoadImage(MainInstance(), "MAINICON", IMAGE_ICON, kIconSize, kIconSize))
    canvas->Handle()->DrawIconEx(0, 0, *icon, kIconSize, kIconSize);
}

const TClassInfo& TMenuHotSpot::StaticClass() {
  static const TClassInfo info = TClassBuilder<TMenuHotSpot>("TMenuHotSpot", TCustomControl::StaticClass())
      .Property("Glyph", &TMenuHotSpot::Glyph)
      .Property("Transparent", &TMenuHotSpot::Transparent, &TMenuHotSpot::SetTransparent).Default(true).Stored(true)
      .ColorProperty("InactiveColor", &TMenuHotSpot::InactiveColor, &TMenuHotSpot::SetInactiveColor)
        .Default(clInactiveCaption)
      .ColorProperty("ActiveColor", &TMenuHotSpot::ActiveColor, &TMenuHotSpot::SetActiveColor).Default(clActiveCaption)
      .Publish("PopupMenu", "Visible", "ShowHint", "ParentShowHint")
      .Build();
  return info;
}
