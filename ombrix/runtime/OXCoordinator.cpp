// The coordinator's registry, its hook on the form's window procedure, the relay of region
// notifications and the design-time corrections. The messages the hook handles are in
// OXCoordinatorHook.cpp.
#include "ombrix/runtime/OXCoordinator.h"

#include <algorithm>
#include <utility>

#include "ombrix/macro/RegionMacro.h"
#include "ombrix/runtime/Package.h"
#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/user/ObjectInstance.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/forms/Forms.h"

// Keeps one coordinator per form and ties its life to the parts registered with it. GetCoordinator
// finds the form's coordinator in the shared list or makes one, whose constructor enters it in the
// list and hooks the window. It starts with a count of zero, so the caller has to register
// something for it ever to be released; each Add or Assign raises the count, and the matching
// Delete or Remove lowers it until the object deletes itself. The rest relays external region
// changes to dependent regions and supplies the form's measurements and design-time corrections to
// the macro interpreter.
TOXCoordinator* GetCoordinator(TCustomForm* form) {
  for (TOXCoordinator* coordinator : CoordinatorList())
    if (coordinator->Form() == form) return coordinator;
  return new TOXCoordinator(form);
}

TOXCoordinator::TOXCoordinator(TCustomForm* form) : form_(form), formControl_(form) {
  CoordinatorList().push_back(this);
  try {
    HookForm();
  } catch (...) {
    // The destructor does not run when a constructor throws, so the entry must be taken out here.
    // Otherwise GetCoordinator would later return a pointer to freed memory.
    std::erase(CoordinatorList(), this);
    throw;
  }
}

TOXCoordinator::~TOXCoordinator() {
  UnhookForm();
  std::erase(CoordinatorList(), this);
}

void TOXCoordinator::DecRefCount() {
  if (--refCount_ > 0) return;
  if (messageDepth_ == 0) {
    delete this;
    return;
  }
  // The form is still whole now, but may not be when the message ends: unhook now.
  UnhookForm();
  std::erase(CoordinatorList(), this);
  released_ = true;
}

// The count rises on each call while RemoveFormRegion gives back one, so an assigned region must
// be removed before another takes its place.
void TOXCoordinator::AssignFormRegion(TFormRegion* region) {
  formRegion_ = region;
  ++refCount_;
}

void TOXCoordinator::RemoveFormRegion() {
  // A repeated removal stops here and cannot give back a registration that belongs to another
  // part.
  if (!formRegion_) return;
  formRegion_ = nullptr;
  DecRefCount();
}

void TOXCoordinator::AssignCaptionRegion(TCaptionRegion* region) {
  captionRegion_ = region;
  ++refCount_;
}

void TOXCoordinator::RemoveCaptionRegion() {
  if (!captionRegion_) return;
  captionRegion_ = nullptr;
  DecRefCount();
}

void TOXCoordinator::AddGlassRegion(TGlassRegion* region) {
  glassRegions_.Add(region);
  ++refCount_;
  // The first glass region brings the screen-sized capture bitmap into being; later ones share it.
  if (!screenImage_) {
    screenImage_ = std::make_unique<TBitmap>();
    screenImage_->SetPixelFormat(pf24bit);
    screenImage_->SetSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  }
}

void TOXCoordinator::DeleteGlassRegion(TGlassRegion* region) {
  glassRegions_.Delete(region);
  // Has to come before DecRefCount, after which the members may no longer exist.
  if (glassRegions_.Empty()) screenImage_.reset();
  DecRefCount();
}

void TOXCoordinator::AddExtRgn(TExternalRegionPart* region) {
  extRegions_.Add(region);
  ++refCount_;
}

// The count drops even if the region was not in the chain, so each call must answer exactly one
// AddExtRgn. The same holds for the other chains.
void TOXCoordinator::DeleteExtRgn(TExternalRegionPart* region) {
  extRegions_.Delete(region);
  DecRefCount();
}

void TOXCoordinator::AddMenuHotSpot(TMenuHotSpotPart* hotSpot) {
  menuHotSpots_.Add(hotSpot);
  ++refCount_;
}

void TOXCoordinator::DeleteMenuHotSpot(TMenuHotSpotPart* hotSpot) {
  menuHotSpots_.Delete(hotSpot);
  DecRefCount();
}

void TOXCoordinator::AddSystemButton(TSystemButtonPart* button) {
  systemButtons_.Add(button);
  ++refCount_;
}

void TOXCoordinator::DeleteSystemButton(TSystemButtonPart* button) {
  systemButtons_.Delete(button);
  DecRefCount();
}

void TOXCoordinator::AddCaptionText(TDecorPart* text) {
  captionTexts_.Add(text);
  ++refCount_;
}

void TOXCoordinator::DeleteCaptionText(TDecorPart* text) {
  captionTexts_.Delete(text);
  DecRefCount();
}

// Managers are only counted, not stored: they keep the coordinator alive without receiving
// anything from it.
void TOXCoordinator::AssignManager() { ++refCount_; }

void TOXCoordinator::RemoveManager() { DecRefCount(); }

void TOXCoordinator::Activate() {
  // Does nothing while the hook is still in place. To move to a recreated window, Deactivate must
  // come first, because it clears oldWndProc_.
  HookForm();
  if (formRegion_) formRegion_->Refresh();
  if (captionRegion_) captionRegion_->Refresh();
  for (TGlassRegion* glass : glassRegions_.Parts()) glass->Refresh();
}

void TOXCoordinator::Deactivate() { UnhookForm(); }

void TOXCoordinator::HookForm() {
  if (!form_) return;
  // A second hook on top of our own would pass every message through us twice.
  if (oldWndProc_) return;
  HWND window = formControl_->Handle();
  // A window procedure is a plain function pointer, so the object instance carries this
  // coordinator along. It has to be freed before the coordinator dies, which UnhookForm does.
  wndProcInstance_ = MakeObjectInstance([this](HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam, 0};
    HookWndProc(message);
    return message.Result;
  });
  // The previous procedure serves twice: CallDefault forwards to it, and a non-null value marks
  // the form as hooked.
  oldWndProc_ = SubclassWindow(window, wndProcInstance_);
}

// HandleAllocated is asked before Handle, since in the VCL Handle creates a window when there is
// none. Clearing both pointers makes a second call harmless and lets HookForm install a new hook.
void TOXCoordinator::UnhookForm() {
  if (form_ && oldWndProc_ && !formControl_->ComponentState().Contains(csDestroying) &&
      formControl_->HandleAllocated())
    SubclassWindow(formControl_->Handle(), oldWndProc_);
  if (wndProcInstance_) FreeObjectInstance(wndProcInstance_);
  wndProcInstance_ = nullptr;
  oldWndProc_ = nullptr;
}

void TOXCoordinator::CallDefault(TMessage& message) {
  if (!oldWndProc_) return;
  message.Result = CallWindowProc(oldWndProc_, formControl_->Handle(), message.Msg, message.WParam, message.LParam);
}

void TOXCoordinator::ExtRgnMessage(TExternalRegionPart* sender, int msg) {
  const std::vector<TExternalRegionPart*> regions = extRegions_.Parts();
  // With the chain A, B, C and B as sender, B and C are told if they are macro regions, and A is
  // not. A sender outside the chain reaches no external region, but the glass, form and caption
  // regions still hear of it.
  const auto from = std::find(regions.begin(), regions.end(), sender);
  for (auto it = from; it != regions.end(); ++it)
    if ((*it)->IsMacroRegion()) (*it)->ExtRgnMessage(sender, msg);
  for (TGlassRegion* glass : glassRegions_.Parts()) glass->ExtRgnMessage(sender, msg);
  if (formRegion_) formRegion_->ExtRgnMessage(sender, msg);
  if (captionRegion_) captionRegion_->ExtRgnMessage(sender, msg);
}

std::optional<Region> TOXCoordinator::CreateRegion(const std::string& macro, const std::string& name) {
  // The leading colons pick the free function; without them the name would resolve to this member.
  return ::CreateRegion(*this, macro, name);
}

bool TOXCoordinator::Designing() const { return form_->ComponentState().Contains(csDesigning); }

namespace {

struct TDesignCorrection {
  int XOrigin, YOrigin, Width, Height;
};

// Where the run-time window lies in the sizeable, normally captioned window the designer shows.
TDesignCorrection DesignCorrection(TFormBorderStyle style) {
  const TOmbrixMetrics& m = OmbrixMetrics();
  // What a sizeable frame is thicker than a dialog frame on one side; the width and height
  // corrections count it twice.
  const int fx = m.FrameX - m.DlgFrameX, fy = m.FrameY - m.DlgFrameY;
  const int smaller = m.Caption - m.SmallCaption;
  switch (style) {
    // With a frame of 4 and a caption of 23, a borderless form starts at (4, 27) in the designer's
    // window, which is 8 wider and 31 higher. With a dialog frame of 3 and a small caption of 19,
    // a tool window starts at (1, 5) and the differences are 2 and 6.
    case bsNone: return {m.FrameX, m.FrameY + m.Caption, 2 * m.FrameX, 2 * m.FrameY + m.Caption};
    case bsSingle:
    case bsDialog: return {fx, fy, 2 * fx, 2 * fy};
    case bsSizeable: return {0, 0, 0, 0};
    case bsToolWindow: return {fx, fy + smaller, 2 * fx, 2 * fy + smaller};
    case bsSizeToolWin: return {0, smaller, 0, smaller};
  }
  return {0, 0, 0, 0};
}

}  // namespace

int TOXCoordinator::GetXOrigin() const { return Designing() ? DesignCorrection(form_->BorderStyle()).XOrigin : 0; }
int TOXCoordinator::GetYOrigin() const { return Designing() ? DesignCorrection(form_->BorderStyle()).YOrigin : 0; }
int TOXCoordinator::DesignWidth() const { return Designing() ? DesignCorrection(form_->BorderStyle()).Width : 0; }
int TOXCoordinator::DesignHeight() const { return Designing() ? DesignCorrection(form_->BorderStyle()).Height : 0; }

// A snapshot read from the form on each call, so a result kept across a resize or a change of
// border style is out of date.
TMacroGeometry TOXCoordinator::Geometry() const {
  TMacroGeometry g;
  g.Bounds = form_->BoundsRect();
  g.ClientOrigin = form_->ClientOrigin();
  g.ClientSize = {form_->ClientWidth(), form_->ClientHeight()};
  const TFormBorderStyle style = form_->BorderStyle();
  g.ToolWindow = style == bsToolWindow || style == bsSizeToolWin;
  g.CaptionHeight = OmbrixMetrics().Caption;
  g.SmallCaptionHeight = OmbrixMetrics().SmallCaption;
  g.XOrigin = GetXOrigin();
  g.YOrigin = GetYOrigin();
  g.DesignWidth = DesignWidth();
  g.DesignHeight = DesignHeight();
  return g;
}

std::vector<TPlaceableRegion*> TOXCoordinator::ExternalRegions() {
  std::vector<TPlaceableRegion*> regions;
  // Copied one by one because a vector of derived pointers does not convert to a vector of base
  // pointers. Registration order is kept.
  for (TExternalRegionPart* region : extRegions_.Parts()) regions.push_back(region);
  return regions;
}

namespace {

TMacroMessageHandler& MessageHandler() {
  // Built on first use, so a handler can be set even while other static objects are still being
  // initialised.
  static TMacroMessageHandler handler;
  return handler;
}

}  // namespace

TMacroMessageHandler SetMacroMessageHandler(TMacroMessageHandler handler) {
  // The caller can put the returned handler back later; setting an empty one brings back the
  // message box.
  return std::exchange(MessageHandler(), std::move(handler));
}

void TOXCoordinator::ShowMessage(const std::string& text) {
  if (MessageHandler())
    MessageHandler()(text);
  else
    ::ShowMessage(text);
}
