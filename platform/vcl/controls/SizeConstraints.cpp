// Size constraints, and how a control checks a new size against OnCanResize and them.

#include <climits>

#include "platform/core/ClassBuilder.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/controls/RareEvents.h"

const TClassInfo& TSizeConstraints::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSizeConstraints>("TSizeConstraints", TPersistent::StaticClass())
      .Property("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight).Range(0, INT_MAX)
      .Property("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth).Range(0, INT_MAX)
      .Property("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight).Range(0, INT_MAX)
      .Property("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth).Range(0, INT_MAX)
      .Build();
  return info;
}

void TSizeConstraints::Change(int& field, int value, int& other, bool isMax) {
  if (value < 0) throw EInvalidOperation("A size constraint cannot be negative (" + std::to_string(value) + ")");
  if (value == field) return;
  field = value;
  if (value > 0 && other > 0 && (isMax ? other > value : other < value)) other = value;
  if (onChange_.Assigned()) onChange_(this);
}

void TSizeConstraints::SetMinWidth(int value) { Change(minWidth_, value, maxWidth_, false); }
void TSizeConstraints::SetMinHeight(int value) { Change(minHeight_, value, maxHeight_, false); }
void TSizeConstraints::SetMaxWidth(int value) { Change(maxWidth_, value, minWidth_, true); }
void TSizeConstraints::SetMaxHeight(int value) { Change(maxHeight_, value, minHeight_, true); }

void TSizeConstraints::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TSizeConstraints*>(source);
  if (!other) return TPersistent::Assign(source);
  minWidth_ = other->minWidth_;
  minHeight_ = other->minHeight_;
  maxWidth_ = other->maxWidth_;
  maxHeight_ = other->maxHeight_;
  if (onChange_.Assigned()) onChange_(this);
}

TSizeConstraints* TControl::Constraints() const {
  if (!constraints_) {
    constraints_ = std::make_unique<TSizeConstraints>();
    constraints_->SetOnChange(TNotifyEvent(const_cast<TControl*>(this), &TControl::ConstraintsChanged));
  }
  return constraints_.get();
}

// The size is taken again, so that it meets the new limits at once. The display's window
// manager asks a top-level window for its limits again when its frame changes.
void TControl::ConstraintsChanged(TObject*) {
  int width = width_, height = height_;
  if (CheckNewSize(width, height)) SetBounds(left_, top_, width, height);
  auto* windowed = dynamic_cast<TWinControl*>(this);
  if (windowed && !parent_ && windowed->HandleAllocated())
    SetWindowPos(windowed->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool TControl::CanResize(int& newWidth, int& newHeight) {
  bool resize = true;
  if (OnCanResize().Assigned()) OnCanResize()(this, newWidth, newHeight, resize);
  return resize;
}

void TControl::ConstrainedResize(int& minWidth, int& minHeight, int& maxWidth, int& maxHeight) {
  if (OnConstrainedResize().Assigned()) OnConstrainedResize()(this, minWidth, minHeight, maxWidth, maxHeight);
}

const TCanResizeEvent& TControl::OnCanResize() const {
  return rareEvents_ ? rareEvents_->onCanResize : NoEvent<TCanResizeEvent>();
}
void TControl::SetOnCanResize(const TCanResizeEvent& e) { RareEvents().onCanResize = e; }
const TConstrainedResizeEvent& TControl::OnConstrainedResize() const {
  return rareEvents_ ? rareEvents_->onConstrainedResize : NoEvent<TConstrainedResizeEvent>();
}
void TControl::SetOnConstrainedResize(const TConstrainedResizeEvent& e) { RareEvents().onConstrainedResize = e; }

bool TControl::CheckNewSize(int& width, int& height) {
  int w = width, h = height;
  if (!CanResize(w, h)) return false;
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
  if (constraints_) {
    minWidth = constraints_->MinWidth();
    minHeight = constraints_->MinHeight();
    maxWidth = constraints_->MaxWidth();
    maxHeight = constraints_->MaxHeight();
  }
  ConstrainedResize(minWidth, minHeight, maxWidth, maxHeight);
  // A maximum wins over a minimum above it.
  if (minWidth > 0 && w < minWidth) w = minWidth;
  if (maxWidth > 0 && w > maxWidth) w = maxWidth;
  if (minHeight > 0 && h < minHeight) h = minHeight;
  if (maxHeight > 0 && h > maxHeight) h = maxHeight;
  width = w;
  height = h;
  return true;
}
