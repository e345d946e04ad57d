#include <vector>

#include "platform/user/MessageQueue.h"
#include "platform/user/Paint.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/controls/InvalidOperation.h"

namespace {

// Canvases holding a context of their own: each is given back once the message that drew
// with it is done, when the queue delivers CM_FREEDEVICECONTEXTS, so what was drawn is shown.
std::vector<TControlCanvas*>& Holders() {
  static std::vector<TControlCanvas*> holders;
  return holders;
}

}  // namespace

void FreeDeviceContexts() {
  for (TControlCanvas* canvas : std::vector<TControlCanvas*>(Holders())) canvas->FreeHandle();
}

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* control) {
  if (control == control_) return;
  FreeHandle();
  control_ = control;
}

void TControlCanvas::CreateHandle() {
  if (!control_) return;
  // A windowed control draws on its own window, a graphic one on its part of the parent's.
  TWinControl* window = dynamic_cast<TWinControl*>(control_);
  const bool graphic = !window;
  if (graphic) window = control_->Parent();
  if (!window) throw EInvalidOperation("Control '" + control_->Name() + "' has no parent window");
  ownWindow_ = window->Handle();
  ownDC_ = GetDC(ownWindow_);
  if (graphic) {
    ownDC_->SetViewportOrgEx(control_->Left(), control_->Top());
    ownDC_->IntersectClipRect(control_->ClientRect());
  }
  Holders().push_back(this);
  PostMessage(ownWindow_, CM_FREEDEVICECONTEXTS, 0, 0);
  SetHandle(ownDC_);
}

void TControlCanvas::FreeHandle() {
  if (!ownDC_) return;
  SetHandle(nullptr);
  std::erase(Holders(), this);
  ReleaseDC(ownWindow_, ownDC_);
  ownDC_ = nullptr;
  ownWindow_ = {};
}

void TControlCanvas::PaintOn(HDC dc, const std::function<void()>& paint) {
  FreeHandle();
  SetHandle(dc);
  try {
    paint();
  } catch (...) {
    SetHandle(nullptr);
    throw;
  }
  SetHandle(nullptr);
}
