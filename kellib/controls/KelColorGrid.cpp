/*
 * A colour grid with two overlapping swatches in a frame, kept in step by one handler. The inner
 * grid holds the chosen indexes and colours; this control stores only the orientation and copies
 * the colours to the swatches. Every change of size or orientation ends in SetBounds, which lays
 * the parts out again through ArrangeParts.
 */
#include "kellib/controls/KelClGrd.h"
#include "platform/core/ClassBuilder.h"

const TEnumInfo& EnumInfo(TColorGridOrientation) {
  static const TEnumInfo info("TColorGridOrientation", {"goHorizontal", "goVertical"});
  return info;
}

namespace {

// A part made in code: owned by the colour grid, never written to its form.
template <class T>
T* MakePart(TWinControl& parent) {
  // The parent is also the owner, so the part is freed along with it.
  auto* part = new T(&parent);
  part->SetParent(&parent);
  return part;
}

}  // namespace

TKelColorGrid::TKelColorGrid(TComponent* owner) : TWinControl(owner) {
  grid_ = MakePart<TColorGrid>(*this);
  grid_->SetClickEnablesColor(false);
  frame_ = MakePart<TKelPanel>(*this);
  frame_->SetBevelInner(bvLowered);
  frame_->SetBevelOuter(bvLowered);
  // The swatches belong to the frame, so their bounds are relative to it and not to the whole
  // control.
  background_ = MakePart<TKelPanel>(*frame_);
  background_->SetBevelInner(bvRaised);
  // This must stay the last part made: ArrangeParts takes a non-null foreground_ as the sign that
  // all four exist.
  foreground_ = MakePart<TKelPanel>(*frame_);
  foreground_->SetBevelInner(bvRaised);
  grid_->SetOnChange(TNotifyEvent(this, &TKelColorGrid::GridChanged));
  // Copied by hand, since the handler has had no change to report yet.
  foreground_->SetColor(grid_->ForegroundColor());
  background_->SetColor(grid_->BackgroundColor());
  SetBounds(Left(), Top(), 220, 42);
}

int TKelColorGrid::ForeIndex() const { return grid_->ForegroundIndex(); }
// The swatches are not touched here; GridChanged is what recolours them.
void TKelColorGrid::SetForeIndex(int value) { grid_->SetForegroundIndex(value); }
int TKelColorGrid::BackIndex() const { return grid_->BackgroundIndex(); }
void TKelColorGrid::SetBackIndex(int value) { grid_->SetBackgroundIndex(value); }

void TKelColorGrid::SetOrientation(TColorGridOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  // Width and height are passed swapped, so 220 by 42 becomes 42 by 220. The orientation is stored
  // first because the layout done inside this call reads it.
  SetBounds(Left(), Top(), Height(), Width());
}

void TKelColorGrid::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  ArrangeParts();
}

void TKelColorGrid::Loaded() {
  TWinControl::Loaded();
  // A stored vertical grid had its size swapped when Orientation was read after it.
  if (orientation_ == goVertical) SetBounds(Left(), Top(), Height(), Width());
  else SetBounds(Left(), Top(), Width(), Height());
}

// The square's side is the control's short dimension as the orientation has it. At 220 by 42
// across, side is 42, d is 5 and h is 21: the swatches start at 5 and 15 inside a 40-pixel frame,
// overlapping by 11 pixels, and the grid takes the remaining 178 pixels from 42 on.
void TKelColorGrid::ArrangeParts() {
  if (!foreground_) return;  // sized while the parts are still being made
  const bool across = orientation_ == goHorizontal;
  const int side = across ? Height() : Width();
  const int d = side / 8, h = side / 2;
  frame_->SetBounds(1, 1, side - 2, side - 2);
  foreground_->SetBounds(d, d, h, h);
  background_->SetBounds(3 * d, 3 * d, h, h);
  if (across) {
    grid_->SetGridOrdering(go8x2);
    grid_->SetBounds(Height(), 0, Width() - Height(), Height());
  } else {
    // Down, the square sits on top and the grid fills the height below it: 42 by 178 in a control
    // of 42 by 220.
    grid_->SetGridOrdering(go2x8);
    grid_->SetBounds(0, Width(), Width(), Height() - Width());
  }
}

void TKelColorGrid::GridChanged(TObject*) {
  // The swatches are recoloured before the event, so a handler sees them matching the grid.
  foreground_->SetColor(grid_->ForegroundColor());
  background_->SetColor(grid_->BackgroundColor());
  if (onChange_.Assigned()) onChange_(this);
}

const TClassInfo& TKelColorGrid::StaticClass() {
  static const TClassInfo info = TClassBuilder<TKelColorGrid>("TKelColorGrid", TWinControl::StaticClass())
      .Property("ForeIndex", &TKelColorGrid::ForeIndex, &TKelColorGrid::SetForeIndex).NoDefault()
      .Property("BackIndex", &TKelColorGrid::BackIndex, &TKelColorGrid::SetBackIndex).NoDefault()
      .Property("Orientation", &TKelColorGrid::Orientation, &TKelColorGrid::SetOrientation)
      .Property("OnChange", &TKelColorGrid::OnChange, &TKelColorGrid::SetOnChange)
      .Build();
  return info;
}
