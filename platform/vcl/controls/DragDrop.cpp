// Dragging between controls, across every window of the program. The window of the source (or
// of its nearest windowed parent) holds the mouse while the drag runs; each position asks the
// control under the pointer, in whichever top-level window, whether it accepts the drag.

#include <cstdlib>

#include "platform/core/ClassBuilder.h"
#include "platform/user/Capture.h"
#include "platform/user/Input.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/DragSession.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/controls/RareEvents.h"

struct TDragSession::State {
  TControl* source = nullptr;
  TDragObject* object = nullptr;
  std::unique_ptr<TDragObject> ownObject;  // the control's own, when OnStartDrag gave none
  HWND capture;
  TPoint start;
  int threshold = 0;
  bool started = false;  // the pointer has gone far enough, or the drag began at once
};

std::unique_ptr<TDragSession::State> TDragSession::running_;
std::unique_ptr<TTextDragObject> TDragSession::outside_;
TDragSession::State* TDragSession::finishing_ = nullptr;

namespace {

// The window that takes the mouse for a control: its own or its nearest windowed parent's.
HWND CaptureWindowOf(TControl& control) {
  for (TControl* c = &control; c; c = c->Parent())
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->HandleAllocated()) return w->Handle();
  return {};
}

// The enabled control under a screen point: the deepest windowed control, then its graphic
// child there. Disabled controls pass the drag to their parent.
TControl* FindDragTarget(TPoint screen) {
  const HWND window = WindowFromPoint(screen);
  TWinControl* windowed = window ? FindControl(window) : nullptr;
  if (!windowed) return nullptr;
  TControl* target = windowed->ControlAtPos(windowed->ScreenToClient(screen));
  if (!target) target = windowed;
  while (target && !target->Enabled()) target = target->Parent();
  return target;
}

TObject* SourceOf(TDragObject* object) {
  if (auto* own = dynamic_cast<TDragControlObject*>(object)) return own->Control();
  return object;
}

TDragDockObject* DockObjectOf(TDragObject* object) { return dynamic_cast<TDragDockObject*>(object); }

}  // namespace

// The drag objects

TCursor TDragObject::GetDragCursor(bool accepted, int, int) { return accepted ? crDrag : crNoDrop; }

void TDragObject::Finished(TObject*, int, int, bool) {}

TCursor TDragControlObject::GetDragCursor(bool accepted, int x, int y) {
  if (accepted && Control()) return Control()->DragCursor();
  return TDragObject::GetDragCursor(accepted, x, y);
}

void TDragControlObject::Finished(TObject* target, int x, int y, bool) {
  if (Control()) Control()->DoEndDrag(target, x, y);
}

const TClassInfo& TDragObject::StaticClass() {
  static const TClassInfo info = TClassBuilder<TDragObject>("TDragObject", TObject::StaticClass()).Build();
  return info;
}

const TClassInfo& TTextDragObject::StaticClass() {
  static const TClassInfo info = TClassBuilder<TTextDragObject>("TTextDragObject", TDragObject::StaticClass()).Build();
  return info;
}

const TClassInfo& TBaseDragControlObject::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TBaseDragControlObject>("TBaseDragControlObject", TDragObject::StaticClass()).Build();
  return info;
}

const TClassInfo& TDragControlObject::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TDragControlObject>("TDragControlObject", TBaseDragControlObject::StaticClass()).Build();
  return info;
}

TControl* DragSource() { return TDragSession::Source(); }

void CancelDrag() { TDragSession::Done(false); }

// The control's side

void TControl::BeginDrag(bool immediate, int threshold) {
  if (!parent_) throw EInvalidOperation("Cannot drag '" + Name() + "': it has no parent");
  if (DragSource()) return;
  TDragSession::Start(*this, immediate, threshold < 0 ? GetSystemMetrics(SM_CXDRAG) : threshold);
}

void TControl::EndDrag(bool drop) {
  if (Dragging()) TDragSession::Done(drop);
}

void TControl::BeginAutoDrag(TShiftState, int, int) { BeginDrag(false); }

void TControl::DoStartDrag(TDragObject*& dragObject) {
  if (OnStartDrag().Assigned()) OnStartDrag()(this, dragObject);
}

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  accept = OnDragOver().Assigned();
  if (accept) OnDragOver()(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) {
  if (OnDragDrop().Assigned()) OnDragDrop()(this, source, x, y);
}

void TControl::DoEndDrag(TObject* target, int x, int y) {
  if (OnEndDrag().Assigned()) OnEndDrag()(this, target, x, y);
}

const TStartDragEvent& TControl::OnStartDrag() const {
  return rareEvents_ ? rareEvents_->onStartDrag : NoEvent<TStartDragEvent>();
}
void TControl::SetOnStartDrag(const TStartDragEvent& e) { RareEvents().onStartDrag = e; }
const TDragOverEvent& TControl::OnDragOver() const {
  return rareEvents_ ? rareEvents_->onDragOver : NoEvent<TDragOverEvent>();
}
void TControl::SetOnDragOver(const TDragOverEvent& e) { RareEvents().onDragOver = e; }
const TDragDropEvent& TControl::OnDragDrop() const {
  return rareEvents_ ? rareEvents_->onDragDrop : NoEvent<TDragDropEvent>();
}
void TControl::SetOnDragDrop(const TDragDropEvent& e) { RareEvents().onDragDrop = e; }
const TEndDragEvent& TControl::OnEndDrag() const {
  return rareEvents_ ? rareEvents_->onEndDrag : NoEvent<TEndDragEvent>();
}
void TControl::SetOnEndDrag(const TEndDragEvent& e) { RareEvents().onEndDrag = e; }

// The session

TControl* TDragSession::Source() { return running_ ? running_->source : nullptr; }

void TDragSession::Start(TControl& source, bool immediate, int threshold) {
  const HWND capture = CaptureWindowOf(source);
  if (!capture) throw EInvalidOperation("Cannot drag '" + source.Name() + "': it has no window");
  auto state = std::make_unique<State>();
  state->source = &source;
  GetCursorPos(state->start);
  if (source.DragKind() == dkDock) {
    state->object = StartDock(source, state->ownObject, state->start);
  } else {
    source.DoStartDrag(state->object);
    if (!state->object) {
      state->ownObject = std::make_unique<TDragControlObject>(&source);
      state->object = state->ownObject.get();
    }
  }
  state->capture = capture;
  state->threshold = threshold;
  state->started = immediate;
  state->object->dragPos_ = state->start;
  running_ = std::move(state);
  SetCapture(capture);
  if (immediate) DragTo(running_->start);
}

bool TDragSession::Ask(State& state, TDragState dragState) {
  return AskTarget(*state.object, SourceOf(state.object), dragState);
}

bool TDragSession::AskTarget(TDragObject& object, TObject* source, TDragState dragState) {
  TControl* target = object.dragTarget_;
  if (!target) return false;
  object.dragTargetPos_ = target->ScreenToClient(object.dragPos_);
  const TPoint at = object.dragTargetPos_;
  bool accept = false;
  if (TDragDockObject* dock = DockObjectOf(&object))
    static_cast<TWinControl*>(target)->DockOver(dock, at.X, at.Y, dragState, accept);
  else
    target->DragOver(source, at.X, at.Y, dragState, accept);
  return accept;
}

void TDragSession::TextFromOutside(TEXTDRAG& drag) {
  if (!outside_) outside_ = std::make_unique<TTextDragObject>();
  TTextDragObject& object = *outside_;
  object.dragPos_ = drag.screen;
  if (drag.step == TextDragStep::Leave) {
    std::unique_ptr<TTextDragObject> done = std::move(outside_);
    AskTarget(object, &object, dsDragLeave);
    return;
  }
  if (drag.step == TextDragStep::Over || !object.dragTarget_) {
    TControl* target = FindDragTarget(drag.screen);
    if (target != object.dragTarget_) {
      AskTarget(object, &object, dsDragLeave);
      object.dragTarget_ = target;
      AskTarget(object, &object, dsDragEnter);
    }
  }
  if (drag.step == TextDragStep::Over) {
    drag.accept = AskTarget(object, &object, dsDragMove);
    return;
  }
  // As within the program, the target hears that the drag leaves it, and its answer there
  // decides the drop.
  std::unique_ptr<TTextDragObject> done = std::move(outside_);
  object.text_ = drag.text;
  drag.accept = AskTarget(object, &object, dsDragLeave) && object.dragTarget_;
  object.dropped_ = drag.accept;
  if (drag.accept) object.dragTarget_->DragDrop(&object, object.dragTargetPos_.X, object.dragTargetPos_.Y);
}

void TDragSession::DragTo(TPoint screen) {
  State* state = running_.get();
  TDragObject& object = *state->object;
  object.dragPos_ = screen;
  if (!state->started) {
    if (std::abs(screen.X - state->start.X) < state->threshold &&
        std::abs(screen.Y - state->start.Y) < state->threshold)
      return;
    state->started = true;
  }
  TDragDockObject* dock = DockObjectOf(&object);
  TControl* target = dock ? FindDockSite(*dock, screen) : FindDragTarget(screen);
  if (target != object.dragTarget_) {
    Ask(*state, dsDragLeave);
    if (running_.get() != state) return;  // a handler ended the drag
    object.dragTarget_ = target;
    Ask(*state, dsDragEnter);
    if (running_.get() != state) return;
  }
  const bool accepted = Ask(*state, dsDragMove);
  if (running_.get() != state) return;
  if (dock) ShowDockRect(*dock, accepted);
  const TPoint at = object.dragTarget_ ? object.dragTargetPos_ : screen;
  ::SetCursor(CursorHandle(object.GetDragCursor(accepted, at.X, at.Y)));
}

void TDragSession::Done(bool drop) {
  if (!running_) return;
  std::unique_ptr<State> state = std::move(running_);
  finishing_ = state.get();
  struct Finish {
    ~Finish() { finishing_ = nullptr; }
  } finish;
  if (GetCapture() == state->capture) ReleaseCapture();
  TDragObject& object = *state->object;
  // The target hears that the drag leaves it; its answer there decides the drop.
  bool accepted = Ask(*state, dsDragLeave) && drop;
  TControl* target = object.dragTarget_;
  accepted = accepted && target;
  TPoint at = accepted ? object.dragTargetPos_ : TPoint{0, 0};
  TObject* finishedOn = accepted ? target : nullptr;
  if (TDragDockObject* dock = DockObjectOf(&object)) {
    HideDockRect();
    finishedOn = DropDock(*dock, accepted ? static_cast<TWinControl*>(target) : nullptr, drop && state->started);
    accepted = finishedOn != nullptr;
    if (finishedOn != target) at = {0, 0};  // floated, or stayed where it was
  } else if (accepted) {
    target->DragDrop(SourceOf(&object), at.X, at.Y);
  }
  object.dropped_ = accepted;
  object.Finished(finishedOn, at.X, at.Y, accepted);
  ShowCursorUnderPointer();
}

bool TDragSession::TakesMessage(TControl& control, TMessage& message) {
  if (!running_) return false;
  const UINT msg = message.Msg;
  if ((msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && message.WParam == VK_ESCAPE) {
    Done(false);
    return true;
  }
  if ((msg == WM_KEYDOWN || msg == WM_KEYUP) && message.WParam == VK_CONTROL && running_->started &&
      DockObjectOf(running_->object)) {
    DragTo(running_->object->DragPos());  // Ctrl decides between docking and floating
    return true;
  }
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  if (!windowed || !windowed->HandleAllocated() || windowed->Handle() != running_->capture) return false;
  if (msg == WM_CAPTURECHANGED) {
    // Whoever took the mouse away ends the drag; a source losing its window as it is destroyed
    // ends it quietly.
    TControl* source = running_->source;
    if (source && source->ComponentState().Contains(csDestroying)) ControlGone(source);
    else Done(false);
    return false;
  }
  if (!IsPointerMessage(msg)) return false;
  TPoint screen = LParamToPoint(message.LParam);
  ClientToScreen(running_->capture, screen);
  if (msg == WM_MOUSEMOVE) DragTo(screen);
  else if (msg == WM_LBUTTONUP || msg == WM_RBUTTONUP) {
    DragTo(screen);
    Done(true);
  }
  return true;
}

void TDragSession::ControlGone(TControl* control) {
  for (State* state : {running_.get(), finishing_}) {
    if (!state) continue;
    if (state->object->dragTarget_ == control) state->object->dragTarget_ = nullptr;
    if (auto* own = dynamic_cast<TBaseDragControlObject*>(state->object); own && own->control_ == control)
      own->control_ = nullptr;
    if (TDragDockObject* dock = DockObjectOf(state->object); dock && dock->dropOnControl_ == control)
      dock->dropOnControl_ = nullptr;
    if (state->source == control) state->source = nullptr;
  }
  if (outside_ && outside_->dragTarget_ == control) outside_->dragTarget_ = nullptr;
  // A source that goes ends its drag quietly.
  if (running_ && !running_->source) {
    const HWND capture = running_->capture;
    if (DockObjectOf(running_->object)) HideDockRect();
    running_.reset();
    if (GetCapture() == capture) ReleaseCapture();
  }
}
