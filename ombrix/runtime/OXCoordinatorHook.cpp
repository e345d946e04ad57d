// The coordinator's window hook: every message of the form passes here before the form's own
// procedure, so that the parts can shape, drag, paint and open menus on the form's behalf.
#include "ombrix/runtime/OXCoordinator.h"

#include <cstdint>

#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/core/Clock.h"
#include "platform/user/Activation.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Paint.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/menus/Menus.h"

// Sorts the form's messages in HookWndProc and lets the registered parts act before, after or
// instead of the form's own procedure, which CallDefault reaches. Whether CallDefault runs first
// depends on what the parts need: hit testing and activation build on its outcome, while sizing
// prepares the regions beforehand. Painting goes through Paint, which has ComposeGlass build the
// glass picture from screenImage_ before the form draws over it. The flag inSizeMove_, kept by the
// size-move messages, makes ComposeGlass reuse the last screen capture.
bool TOXCoordinator::GlassPaintingActive() const {
  return !glassRegions_.Empty() && (glassOnDesigning_ || !Designing());
}

void TOXCoordinator::HookWndProc(TMessage& message) {
  // A handler inside the message may free the last part, or the form: the coordinator then
  // outlives the message, and goes with the outermost one.
  struct MessageScope {
    TOXCoordinator* coordinator;
    ~MessageScope() {
      if (--coordinator->messageDepth_ == 0 && coordinator->released_) delete coordinator;
    }
  } scope{this};
  ++messageDepth_;
  Dispatch(message);
}

void TOXCoordinator::Dispatch(TMessage& message) {
  // A form being destroyed is left to itself: its parts are going, and so is the form.
  if (formControl_->ComponentState().Contains(csDestroying)) {
    CallDefault(message);
    return;
  }
  const bool designing = Designing();
  switch (message.Msg) {
    case WM_SIZE: SizeMessage(message); return;
    case WM_ACTIVATE: ActivateMessage(message); return;
    case WM_PAINT: Paint(message); return;
    case WM_ERASEBKGND:
      // The glass is the background: erasing would only make it flicker.
      if (GlassPaintingActive()) {
        message.Result = 1;
        return;
      }
      CallDefault(message);
      return;
    case WM_WINDOWPOSCHANGED:
      CallDefault(message);
      if (GlassPaintingActive()) form_->Invalidate();
      return;
    case WM_DISPLAYCHANGE:
      CallDefault(message);
      if (screenImage_) {
        screenImage_->SetSize(LOWORD(message.LParam), HIWORD(message.LParam));
        form_->Invalidate();
      }
      return;
    case WM_NCHITTEST: NcHitTest(message); return;
    case WM_NCPAINT:
      CallDefault(message);
      if (formRegion_) formRegion_->HatchRegion();
      return;
    case WM_NCLBUTTONDOWN:
      if (!designing && captionRegion_ && captionRegion_->PointArea(LParamToPoint(message.LParam)) == 2) {
        captionRegion_->Popup(-1, -1);
        return;
      }
      CallDefault(message);
      return;
    case WM_NCLBUTTONDBLCLK: NcDoubleClick(message); return;
    case WM_NCRBUTTONDOWN:
      if (!designing && captionRegion_ && message.WParam == HTCAPTION) {
        const TPoint at = LParamToPoint(message.LParam);
        captionRegion_->Popup(at.X, at.Y);
        message.Result = 0;
        return;
      }
      CallDefault(message);
      return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (!designing && CaptionShortCut(message)) {
        message.Result = 0;
        return;
      }
      CallDefault(message);
      return;
    case WM_SYSCHAR:
      if (!designing && message.WParam == ' ' && SystemMenuKey()) {
        message.Result = 0;
        return;
      }
      CallDefault(message);
      return;
    case CM_RECREATEWND: RecreateMessage(message); return;
    case WM_ENTERSIZEMOVE:
      inSizeMove_ = true;
      CallDefault(message);
      return;
    case WM_EXITSIZEMOVE:
      CallDefault(message);
      inSizeMove_ = false;
      return;
    default: CallDefault(message); return;
  }
}

// The macro regions drop their kept shapes first, because the form, caption and glass regions that
// react next may be built from them. The buttons follow after CallDefault, once the form has
// processed its new size; close, help and glyph buttons are left alone.
void TOXCoordinator::SizeMessage(TMessage& message) {
  // Macro regions may use the window's size; text and picture regions do not.
  for (TExternalRegionPart* region : extRegions_.Parts())
    if (region->IsMacroRegion()) region->RgnChanged();
  if (formRegion_) formRegion_->SizeChanged();
  if (captionRegion_) captionRegion_->SizeChanged();
  for (TGlassRegion* glass : glassRegions_.Parts()) glass->SizeChanged();
  CallDefault(message);
  for (TSystemButtonPart* button : systemButtons_.Parts()) {
    const TSysButtonKind kind = button->ButtonKind();
    if (kind == sbMinimize || kind == sbMaximize || kind == sbOwnerDraw || kind == sbOwnerDrawFace)
      button->RefreshPart();
  }
}

void TOXCoordinator::ActivateMessage(TMessage& message) {
  // The form takes in its new activation state first, so that the parts repaint to match it.
  CallDefault(message);
  if (captionRegion_) captionRegion_->InvalidateCaption();
  // The posted message comes back through the hook, whose WM_NCPAINT case draws the hatching again
  // after the current work is done.
  if (formRegion_ && Designing() && formRegion_->BuiltRegion() && formRegion_->DrawOnDesigning())
    PostMessage(form_->Handle(), WM_NCPAINT, 0, 0);
  for (TMenuHotSpotPart* hotSpot : menuHotSpots_.Parts()) hotSpot->RefreshPart();
  for (TDecorPart* text : captionTexts_.Parts()) text->RefreshPart();
}

void TOXCoordinator::RecreateMessage(TMessage& message) {
  // The form makes its window again inside this message: the hook leaves the old window and
  // goes onto the new one, whose shape and caption are built afresh.
  const WNDPROC previous = oldWndProc_;
  const HWND old = formControl_->Handle();
  UnhookForm();
  message.Result = CallWindowProc(previous, old, message.Msg, message.WParam, message.LParam);
  if (formControl_->HandleAllocated()) Activate();
}

void TOXCoordinator::NcHitTest(TMessage& message) {
  CallDefault(message);
  // The parts first: a form that freed them in its handler may be gone too.
  if (message.Result != HTCLIENT || (!formRegion_ && !captionRegion_) || Designing()) return;
  if (formRegion_ && formRegion_->ClientDrag())
    message.Result = HTCAPTION;
  else if (captionRegion_ && captionRegion_->PointArea(LParamToPoint(message.LParam)) != 0)
    message.Result = HTCAPTION;
}

void TOXCoordinator::NcDoubleClick(TMessage& message) {
  if (Designing() || !captionRegion_ || message.WParam != HTCAPTION) {
    CallDefault(message);
    return;
  }
  // Area 1 maximises or restores a borderless form that has the maximise icon, and otherwise gets
  // the default handling. Other areas run the menu's default item instead.
  if (captionRegion_->PointArea(LParamToPoint(message.LParam)) == 1) {
    // A borderless form has no frame to double-click, so its caption area maximises it.
    if (form_->BorderStyle() == bsNone && form_->BorderIcons().Contains(biMaximize)) {
      form_->SetWindowState(form_->WindowState() == wsMaximized ? wsNormal : wsMaximized);
      message.Result = 0;
    } else {
      CallDefault(message);
    }
    return;
  }
  captionRegion_->DefaultItem();
  message.Result = 0;
}

// The caption menu is asked first, then the hot spots in registration order, and the first menu
// that recognises the key ends the search. A true result keeps the key from the form.
bool TOXCoordinator::CaptionShortCut(TMessage& message) {
  MSG key{form_->Handle(), message.Msg, message.WParam, message.LParam, GetTickCount(), {}};
  if (captionRegion_ && captionRegion_->PopupMenu() && captionRegion_->PopupMenu()->IsShortCut(key)) return true;
  for (TMenuHotSpotPart* hotSpot : menuHotSpots_.Parts())
    if (hotSpot->HotSpotMenu() && hotSpot->HotSpotMenu()->IsShortCut(key)) return true;
  return false;
}

bool TOXCoordinator::SystemMenuKey() {
  if (captionRegion_ && captionRegion_->SysMenuPictureVisible() && captionRegion_->PopupMenu()) {
    captionRegion_->Popup(-1, -1);
    return true;
  }
  // Hot spots without a menu are passed over, so the first one that has a menu answers the key.
  for (TMenuHotSpotPart* hotSpot : menuHotSpots_.Parts())
    if (hotSpot->HotSpotMenu()) {
      hotSpot->CallMenu();
      return true;
    }
  return false;
}

namespace {

// Shows a form hidden for a capture again where it was in the z-order.
void ShowAgain(HWND window, bool wasActive, HWND previous) {
  if (wasActive)
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  else
    SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Handles what comes for at least delayMs (the difference taken as signed), waiting between
// passes; there is always one pass.
void ProcessMessagesFor(std::uint32_t delayMs) {
  const std::uint32_t start = GetTickCount();
  for (;;) {
    Application->ProcessMessages();
    const auto waited = static_cast<std::int32_t>(GetTickCount() - start);
    if (waited >= static_cast<std::int32_t>(delayMs)) return;
    WaitMessageTimeout(static_cast<std::uint32_t>(static_cast<std::int32_t>(delayMs) - waited));
  }
}

void CopyScreen(HDC screen, TBitmap& into) {
  into.Canvas()->Handle()->BitBlt(0, 0, into.Width(), into.Height(), *screen, 0, 0, SRCCOPY);
}

}  // namespace

bool TOXCoordinator::CaptureBehindShownForm() {
  HDC below = GetScreenDCBelow(form_->Handle());
  if (!below) return false;
  CopyScreen(below, *screenImage_);
  ReleaseDC(nullptr, below);
  return true;
}

bool TOXCoordinator::ComposeGlass(TBitmap& target) {
  HWND window = form_->Handle();
  const int w = form_->ClientWidth(), h = form_->ClientHeight();
  const TPoint origin = form_->ClientOrigin();
  const bool wasActive = GetActiveWindow() == window;
  HWND previous = nullptr;
  // While the form is moved or sized the last capture serves: hiding it then would flicker.
  const bool hide = !inSizeMove_ && !(flickerFree_ && CaptureBehindShownForm());
  if (hide) {
    // The screen under the form is what shows through the glass: hide the form, let the
    // windows below repaint, then capture.
    previous = GetWindow(window, GW_HWNDPREV);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    if (wasActive) SetActiveWindow(nullptr);
    ProcessMessagesFor(delayTime_);
    // What was dispatched meanwhile may have freed the glass, or the form with it.
    if (!screenImage_) {
      if (IsWindow(window)) ShowAgain(window, wasActive, previous);
      return false;
    }
    HDC screen = GetDC(nullptr);
    CopyScreen(screen, *screenImage_);
    ReleaseDC(nullptr, screen);
  }
  TBitmap background;
  background.SetPixelFormat(pf24bit);
  background.SetSize(w + 1, h + 1);
  background.Canvas()->Draw(-origin.X, -origin.Y, screenImage_.get());
  target.SetPixelFormat(pf24bit);
  target.SetSize(w + 1, h + 1);
  target.Canvas()->Brush()->SetColor(form_->Color());
  target.Canvas()->FillRect({0, 0, w + 1, h + 1});
  for (TGlassRegion* glass : glassRegions_.Parts()) glass->DrawStainedGlass(background, target);
  if (hide) ShowAgain(window, wasActive, previous);
  return true;
}

void TOXCoordinator::Paint(TMessage& message) {
  const bool noDC = message.WParam == 0;
  std::unique_ptr<TBitmap> target;
  if (GlassPaintingActive()) {
    // Another hook that painted first leaves no way to put the glass under the form's drawing.
    if (!noDC) throw EPaintAlreadyHooked(PaintAlreadyHookedText);
    target = std::make_unique<TBitmap>();
    if (!ComposeGlass(*target)) {
      target.reset();
      // Without parts the form, if it is still there, paints on its own next time.
      if (released_) return;
    }
  }
  HWND window = form_->Handle();
  PAINTSTRUCT ps;
  // Ends the paint also when a part or the form's own painting raises.
  struct PaintScope {
    HWND window;
    PAINTSTRUCT* ps;
    ~PaintScope() {
      if (ps) EndPaint(window, *ps);
    }
  } scope{window, nullptr};
  if (noDC) {
    message.WParam = DCToWParam(BeginPaint(window, ps));
    scope.ps = &ps;
  }
  DC& dc = *WParamToDC(message.WParam);
  if (Designing() && !glassOnDesigning_ && !glassRegions_.Empty()) {
    TBitmap preview;
    preview.SetSize(form_->ClientWidth() + 1, form_->ClientHeight() + 1);
    preview.Canvas()->Brush()->SetColor(form_->Color());
    preview.Canvas()->FillRect({0, 0, preview.Width(), preview.Height()});
    for (TGlassRegion* glass : glassRegions_.Parts()) glass->DraftGlass(preview);
    dc.BitBlt(0, 0, preview.Width(), preview.Height(), *preview.Canvas()->Handle(), 0, 0, SRCCOPY);
  }
  if (target)
    dc.BitBlt(0, 0, target->Width(), target->Height(), *target->Canvas()->Handle(), 0, 0, SRCCOPY);
  target.reset();
  if (captionRegion_) captionRegion_->DrawCaption(&dc);
  CallDefault(message);
  if (noDC) {
    EndPaint(window, ps);
    scope.ps = nullptr;
  }
  if (formRegion_ && Designing() && formRegion_->BuiltRegion() && formRegion_->DrawOnDesigning()) {
    PostMessage(window, WM_NCACTIVATE, form_->Active() ? 1 : 0, 0);
    PostMessage(window, WM_NCPAINT, 0, 0);
  }
}
