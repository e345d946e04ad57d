// Modal forms and the keys a form handles for its controls: the nested message loop, the step
// every loop runs before translating a message, and the dialog keys.

#include <optional>
#include <utility>

#include "platform/user/Activation.h"
#include "platform/user/Automation.h"
#include "platform/user/Capture.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/forms/FormList.h"
#include "platform/vcl/forms/Forms.h"

namespace {

// Disables the visible, enabled top-level windows other than the modal one, and enables them
// again when it goes out of scope.
class OtherWindowsDisabled {
public:
  explicit OtherWindowsDisabled(HWND modal) {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
      if (w != modal && IsWindowVisible(w) && IsWindowEnabled(w)) disabled_.push_back(w);
    for (HWND w : disabled_) EnableWindow(w, false);
  }
  ~OtherWindowsDisabled() {
    for (HWND w : disabled_)
      if (IsWindow(w)) EnableWindow(w, true);
  }
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
  std::vector<HWND> disabled_;
};

TModalLoopStep& ModalStep() {
  static TModalLoopStep step;
  return step;
}

TLoopTurn OwnLoopTurn() {
  MSG msg;
  if (!PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) return TLoopTurn::Empty;
  if (msg.message == WM_QUIT) {
    // The program is ending: the quit goes on to the loop outside.
    PostQuitMessage(static_cast<int>(msg.wParam));
    return TLoopTurn::Ending;
  }
  if (!IsDialogMessage(msg)) {
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
  return TLoopTurn::Handled;
}

bool IsKeyDown(UINT msg) { return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN; }
bool IsChar(UINT msg) { return msg == WM_CHAR || msg == WM_SYSCHAR; }

}  // namespace

TModalLoopStep SetModalLoopStep(TModalLoopStep step) { return std::exchange(ModalStep(), std::move(step)); }

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || modal_)
    throw EInvalidOperation("Cannot make a visible window modal");
  if (GetCapture()) ReleaseCapture();
  const HWND previous = GetActiveWindow();
  const std::shared_ptr<bool> alive = alive_;
  modal_ = true;
  modalResult_ = mrNone;
  struct ModalEnd {
    TCustomForm* form;
    const std::shared_ptr<bool>& alive;
    HWND previous;
    std::optional<OtherWindowsDisabled> others;
    ~ModalEnd() {
      others.reset();
      if (*alive) {
        form->modal_ = false;
        if (form->HandleAllocated()) SetWindowModal(form->Handle(), false);
        form->Hide();
      }
      if (previous && IsWindow(previous) && IsWindowVisible(previous)) SetActiveWindow(previous);
    }
  } end{this, alive, previous, std::nullopt};
  SetWindowModal(Handle(), true);
  Show();
  end.others.emplace(Handle());
  NotifyModalLoopStarted(Handle());
  // Some input is handled while it is fetched (a caption button's release closes the form
  // there), so the result is looked at after every turn, whether or not a message came out.
  while (*alive) {
    const TLoopTurn turn = ModalStep() ? ModalStep()() : OwnLoopTurn();
    if (!*alive) break;
    if (turn == TLoopTurn::Ending) {
      modalResult_ = mrCancel;
      break;
    }
    if (modalResult_ != mrNone) {
      CloseModal();
      if (modalResult_ != mrNone) break;
    } else if (turn == TLoopTurn::Empty) {
      WaitMessage();
    }
  }
  return *alive ? modalResult_ : mrCancel;
}

void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone) modalResult_ = mrNone;
  else if (action == caFree) Release();
}

bool TCustomForm::IsShortCut(const MSG& keyMessage) {
  bool handled = false;
  if (onShortCut_.Assigned()) onShortCut_(keyMessage, handled);
  if (handled) return true;
  return menu_ && menu_->IsShortCut(keyMessage);
}

void TCustomForm::CMDialogKey(TMessage& message) {
  const WORD key = static_cast<WORD>(message.WParam);
  if (GetKeyState(VK_MENU) >= 0) {
    if (key == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
      SelectNext(ActiveControl(), GetKeyState(VK_SHIFT) >= 0, true);
      message.Result = 1;
      return;
    }
    if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
      // Arrows move among the siblings of the focused control, tab stops or not.
      if (TWinControl* c = ActiveControl(); c && c->Parent()) {
        c->Parent()->SelectNext(c, key == VK_RIGHT || key == VK_DOWN, false);
        message.Result = 1;
      }
      return;
    }
  }
  // Enter and Esc go to the controls: a default or cancel button takes them.
  TWinControl::Dispatch(message);
}

bool IsDialogMessage(MSG& msg) {
  if (!IsKeyDown(msg.message) && !IsChar(msg.message)) return false;
  // While a drag runs, Esc is the drag's and no key is a shortcut or dialog key.
  if (DragSource()) return false;
  TWinControl* target = FindControl(msg.hwnd);
  TCustomForm* form = GetParentForm(target);
  if (!form || !AcceptsInput(msg.hwnd)) return false;
  if (IsKeyDown(msg.message)) {
    // Shortcuts of the popup menus of the focused control and its parents, then of the form.
    for (TControl* c = target; c; c = c->Parent())
      if (auto* popup = dynamic_cast<TPopupMenu*>(c->PopupMenu()); popup && popup->IsShortCut(msg)) return true;
    if (form->IsShortCut(msg)) return true;
    if (msg.wParam == VK_F1 && KeyboardShiftState().Empty()) {
      // Help for the focused control; the point lies outside it, so no graphic control is meant.
      HELPINFO info;
      info.hItemHandle = msg.hwnd;
      info.MousePos = target->ClientToScreen({-1, -1});
      form->Perform(WM_HELP, 0, ToLParam(&info));
      return true;
    }
    WORD key = static_cast<WORD>(msg.wParam);
    const LRESULT mask = DialogKeyMask(key);
    if (mask && !(target->Perform(WM_GETDLGCODE) & mask) &&
        form->Perform(CM_DIALOGKEY, key, msg.lParam) != 0)
      return true;
    if (form->keyPreview_ && target != form) {
      form->KeyDown(key, KeyboardShiftState());
      if (key == 0) return true;
      msg.wParam = key;
    }
    return false;
  }
  if (form->keyPreview_ && target != form && msg.message == WM_CHAR) {
    char32_t ch = static_cast<char32_t>(msg.wParam);
    form->KeyPress(ch);
    if (ch == 0) return true;
    msg.wParam = ch;
  }
  return false;
}
