#include "platform/vcl/forms/HintWindow.h"

#include <memory>

#include "platform/core/ClassBuilder.h"
#include "platform/user/Input.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowPos.h"

namespace {

constexpr int kMargin = 2;  // between the border and the text

// One hint at a time: the control waiting for its hint or showing it, and the timers.
// The timers run on the hint window, made hidden before it is first needed.
enum : UINT_PTR { kShowTimer = 1, kHideTimer = 2 };

struct HintState {
  TControl* control = nullptr;
  std::unique_ptr<THintWindow> window;

  THintWindow& Window() {
    if (!window) window = std::make_unique<THintWindow>(nullptr);
    return *window;
  }
  void StopTimers() {
    if (!window || !window->HandleAllocated()) return;
    KillTimer(window->Handle(), kShowTimer);
    KillTimer(window->Handle(), kHideTimer);
  }
};

HintState& State() {
  static HintState state;
  return state;
}

void HideTimerFired(HWND, UINT, UINT_PTR, DWORD) { CancelHint(); }

void ShowTimerFired(HWND, UINT, UINT_PTR, DWORD) {
  HintState& s = State();
  s.StopTimers();
  TControl* control = s.control;
  if (!control || !control->Parent()) return;
  TPoint cursor;
  GetCursorPos(cursor);
  THintInfo info;
  info.HintControl = control;
  info.HintStr = control->Hint();
  info.CursorPos = control->ScreenToClient(cursor);
  info.HintPos = {cursor.X, cursor.Y + 20};  // below the pointer's shape
  info.HideTimeout = static_cast<int>(HintHidePause);
  if (control->Perform(CM_HINTSHOW, 0, ToLParam(&info)) != 0 || info.HintStr.empty()) return;
  THintWindow& window = s.Window();
  // The hint reads as its control does; right-to-left it ends at the pointer instead of
  // starting there.
  window.SetBiDiMode(control->BiDiMode());
  TRect rect = window.CalcHintRect(info.HintStr);
  const int left = window.UseRightToLeftAlignment() ? info.HintPos.X - rect.Width() : info.HintPos.X;
  rect = Bounds(left, info.HintPos.Y, rect.Width(), rect.Height());
  window.ActivateHint(rect, info.HintStr);
  if (info.HideTimeout > 0)
    SetTimer(window.Handle(), kHideTimer, static_cast<UINT>(info.HideTimeout), HideTimerFired);
}

}  // namespace

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  SetColor(clInfoBk);
  Font()->SetColor(clInfoText);
  SetVisible(false);
}

const TClassInfo& THintWindow::StaticClass() {
  static const TClassInfo info = TClassBuilder<THintWindow>("THintWindow", TCustomControl::StaticClass()).Build();
  return info;
}

void THintWindow::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.Style = (params.Style & ~DWORD{WS_CHILD}) | WS_POPUP | WS_BORDER;
  params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
}

TRect THintWindow::CalcHintRect(const std::string& hint) {
  Canvas()->SetFont(Font());
  const TSize text = Canvas()->TextExtent(hint);
  // The border takes a pixel on each side.
  return {0, 0, text.cx + 2 * kMargin + 2, text.cy + 2 * kMargin + 2};
}

void THintWindow::ActivateHint(const TRect& rect, const std::string& hint) {
  SetCaption(hint);
  SetBoundsRect(rect);
  SetWindowPos(Handle(), HWND_TOPMOST, rect.Left, rect.Top, rect.Width(), rect.Height(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Invalidate();
}

void THintWindow::ReleaseHint() {
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

void THintWindow::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  canvas.SetFont(Font());
  canvas.Brush()->SetStyle(bsClear);
  canvas.SetTextFlags(UseRightToLeftReading() ? ETO_RTLREADING : 0);
  canvas.TextOut(kMargin, kMargin, Caption());
}

void HintMouseEntered(TControl* control) {
  // The pointer on the hint window itself leaves the hint alone.
  if (dynamic_cast<THintWindow*>(control)) return;
  CancelHint();
  if (!control->ShowHint() || control->Hint().empty()) return;
  HintState& s = State();
  s.control = control;
  SetTimer(s.Window().Handle(), kShowTimer, HintPause, ShowTimerFired);
}

void HintMouseLeft(TControl* control) {
  if (State().control == control) CancelHint();
}

void CancelHint() {
  HintState& s = State();
  s.StopTimers();
  s.control = nullptr;
  // Hidden, not destroyed: this may run inside the hint window's own message.
  if (s.window) s.window->ReleaseHint();
}

THintWindow* ShownHintWindow() {
  THintWindow* w = State().window.get();
  return w && w->HandleAllocated() && IsWindowVisible(w->Handle()) ? w : nullptr;
}
