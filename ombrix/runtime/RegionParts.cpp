#include "ombrix/runtime/RegionParts.h"

#include "ombrix/macro/MacroNames.h"
#include "ombrix/runtime/Ombrix.h"
#include "platform/core/ClassBuilder.h"
#include "platform/gdi/Brush.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Forms.h"

TRegionComp::TRegionComp(TComponent* owner, const TClassInfo& cls)
    : TComponent(FormOwner(owner, cls)), coordinator_(GetCoordinator(static_cast<TCustomForm*>(owner))) {}

TRegionComp::~TRegionComp() = default;

TCustomForm* TRegionComp::Form() const { return coordinator_->Form(); }

void TRegionComp::Loaded() {
  TComponent::Loaded();
  SetRegion(region_);
}

void TRegionComp::SetRegion(const std::string& value) {
  region_ = value;
  if (ComponentState().Contains(csLoading)) return;
  built_.reset();
  built_ = coordinator_->CreateRegion(region_, Name());
  RegionCreated();
}

void TRegionComp::Refresh() { SetRegion(region_); }

void TRegionComp::SizeChanged() {
  std::string text = region_;
  if (onSizeChanged_.Assigned()) onSizeChanged_(this, text);
  SetRegion(text);
}

void TRegionComp::ExtRgnMessage(TExternalRegionPart* sender, int msg) {
  if (msg == emRgnChanged) {
    if (MacroPlaces(region_, sender->PartName())) SetRegion(region_);
  } else if (msg == emRgnRenamed) {
    const std::string oldName = sender->OldName();
    if (oldName.empty()) return;
    // Only the names the "T" lines place change: a rename must not touch the commands,
    // anchors or other names that happen to contain the old name. Rebuilt also when the macro
    // does not place it.
    SetRegion(RenamePlaced(region_, oldName, sender->PartName()));
  }
}

const TClassInfo& TRegionComp::StaticClass() {
  static const TClassInfo info = TClassBuilder<TRegionComp>("TRegionComp", TComponent::StaticClass()).Build();
  return info;
}

TFormRegion::TFormRegion(TComponent* owner, const TClassInfo& cls)
    : TRegionComp(OnlyOne(owner, TFormRegion::StaticClass()), cls) {
  Coordinator()->AssignFormRegion(this);
}

TFormRegion::~TFormRegion() {
  // The region goes first: the frame repainted now must not be hatched again by our hook.
  DropBuiltRegion();
  if (Owner() && ComponentState().Contains(csDesigning) && drawOnDesigning_ &&
      !Form()->ComponentState().Contains(csDestroying))
    RepaintFrame();
  Coordinator()->RemoveFormRegion();
}

void TFormRegion::RepaintFrame() {
  Form()->Invalidate();
  const ::Region frame = ::Region::Rect(Form()->BoundsRect());
  SendMessage(Form()->Handle(), WM_NCPAINT, ToLParam(&frame), 0);
}

void TFormRegion::SetDrawOnDesigning(bool value) {
  if (value == drawOnDesigning_) return;
  drawOnDesigning_ = value;
  if (!ComponentState().Contains(csDesigning) || Form()->ComponentState().Contains(csDestroying)) return;
  if (value)
    Form()->Invalidate();  // the paint that follows hatches again
  else
    RepaintFrame();
}

void TFormRegion::RegionCreated() {
  if (!ComponentState().Contains(csDesigning) && Owner() && BuiltRegion()) {
    // The window keeps a copy of its own; ours stays for rebuilding and hit testing.
    SetWindowRgn(Form()->Handle(), *BuiltRegion(), Form()->Visible());
    return;
  }
  if (drawOnDesigning_) Form()->Invalidate();
}

void TFormRegion::HatchRegion() {
  if (!ComponentState().Contains(csDesigning) || !BuiltRegion() || !drawOnDesigning_) return;
  HDC dc = GetWindowDC(Form()->Handle());
  if (!dc) return;
  dc->SetBkMode(TRANSPARENT);
  // The difference is taken before the shift: the frame strip above and left of the
  // run-time window's place is never hatched.
  ::Region cut = ::Region::Rect(0, 0, Form()->Width(), Form()->Height());
  cut.CombineWith(*BuiltRegion(), RGN_DIFF);
  cut.Offset(Coordinator()->GetXOrigin(), Coordinator()->GetYOrigin());
  dc->FillRgn(cut, Brush::Hatched(HS_DIAGCROSS, RGB(0, 0, 0)));
  ReleaseDC(Form()->Handle(), dc);
}

const TClassInfo& TFormRegion::StaticClass() {
  static const TClassInfo info = TClassBuilder<TFormRegion>("TFormRegion", TRegionComp::StaticClass())
      .Property("ClientDrag", &TFormRegion::ClientDrag, &TFormRegion::SetClientDrag)
      .Property("DrawOnDesigning", &TFormRegion::DrawOnDesigning, &TFormRegion::SetDrawOnDesigning).Default(true)
      .Property("OnSizeChanged", &TFormRegion::OnSizeChanged, &TFormRegion::SetOnSizeChanged)
      .Property("Region", &TFormRegion::Region, &TFormRegion::SetRegion).NoDefault()
      .Build();
  return info;
}
