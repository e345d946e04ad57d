// A form's window: the frame its border style gives, showing and placing it, activation and
// the focus it hands to its controls, and closing.

#include <algorithm>

#include "platform/user/Activation.h"
#include "platform/user/Frame.h"
#include "platform/user/LoadImage.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/forms/FormList.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/forms/SystemMenuPopup.h"

namespace {

bool IsToolWindow(TFormBorderStyle style) { return style == bsToolWindow || style == bsSizeToolWin; }

}  // namespace

bool& TCustomForm::CreatingNewForm() {
  static bool creatingNew = false;
  return creatingNew;
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), pixelsPerInch_(GetLogicalDpi()) {
  createdNew_ = CreatingNewForm();
  CreatingNewForm() = false;
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
  SetColor(clBtnFace);
  SetParentFont(false);
  InstallSystemMenuPopup();
  icon_->SetOnChange(TNotifyEvent([this](TObject*) { SendIcons(); }));
  FormList::Added(this);
}

TCustomForm::~TCustomForm() {
  BeforeDestruction();
  Destroying();
  *alive_ = false;
  FormList::Removed(this);
  // The window goes while this is still a form, so that what hooks its messages (activation
  // moving on, the frame drawn inactive) still finds one.
  DestroyHandle();
}

void TCustomForm::BeforeDestruction() {
  if (destroyFired_) return;
  destroyFired_ = true;
  if (onDestroy_.Assigned()) onDestroy_(this);
}

// Styles and geometry

void TCustomForm::FrameStyles(DWORD& style, DWORD& exStyle) const {
  style = 0;
  exStyle = 0;
  switch (borderStyle_) {
    case bsNone:
      if (!Parent() && !ParentWindow()) style |= WS_POPUP;
      break;
    case bsSingle:
    case bsToolWindow: style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable:
    case bsSizeToolWin: style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
      style |= WS_POPUP | WS_CAPTION;
      exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
  }
  if (IsToolWindow(borderStyle_)) exStyle |= WS_EX_TOOLWINDOW;
  // A borderless form has the window menu too (Alt+Space), only no caption to show it on.
  if (borderIcons_.Contains(biSystemMenu)) {
    style |= WS_SYSMENU;
    // Dialogs and tool windows have no minimise and maximise buttons.
    if (borderStyle_ != bsDialog && !IsToolWindow(borderStyle_)) {
      if (borderIcons_.Contains(biMinimize)) style |= WS_MINIMIZEBOX;
      if (borderIcons_.Contains(biMaximize)) style |= WS_MAXIMIZEBOX;
    }
    // The help button takes the place of those two, so it shows only without them.
    if (borderIcons_.Contains(biHelp) && !(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)))
      exStyle |= WS_EX_CONTEXTHELP;
  }
  if (formStyle_ == fsStayOnTop) exStyle |= WS_EX_TOPMOST;
}

void TCustomForm::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  // Showing is done by Show, once the form is placed.
  params.Style &= ~DWORD{WS_VISIBLE | WS_TABSTOP | WS_GROUP};
  if (!Parent()) params.Style &= ~DWORD{WS_CHILD};
  DWORD style, exStyle;
  FrameStyles(style, exStyle);
  params.Style |= style;
  params.ExStyle |= exStyle;
  if (!placed_) {
    if (position_ == poDefault || position_ == poDefaultPosOnly) params.X = params.Y = CW_USEDEFAULT;
    if (position_ == poDefault || position_ == poDefaultSizeOnly) params.Width = params.Height = CW_USEDEFAULT;
  }
  params.WindowClass.style |= CS_DBLCLKS;
}

void TCustomForm::CreateWnd() {
  TWinControl::CreateWnd();
  placed_ = true;
  if (menu_) menu_->AttachTo(Handle());
  SendIcons();
}

void TCustomForm::SendIcons() {
  if (!HandleAllocated()) return;
  if (!icon_->Empty()) {
    // One picture for both: the caption draws it at the small size.
    SendMessage(Handle(), WM_SETICON, ICON_SMALL, ToLParam(&icon_->Handle()));
    SendMessage(Handle(), WM_SETICON, ICON_BIG, ToLParam(&icon_->Handle()));
    return;
  }
  // The program's icon, each size picked from its pictures; none when the program has none.
  const HINSTANCE program = MainInstance();
  const std::optional<::Icon> small = LoadImage(program, "MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                GetSystemMetrics(SM_CYSMICON));
  const std::optional<::Icon> big = LoadImage(program, "MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                              GetSystemMetrics(SM_CYICON));
  SendMessage(Handle(), WM_SETICON, ICON_SMALL, small ? ToLParam(&*small) : 0);
  SendMessage(Handle(), WM_SETICON, ICON_BIG, big ? ToLParam(&*big) : 0);
}

void TCustomForm::DestroyWnd() {
  if (menu_) menu_->DetachFrom(Handle());
  TWinControl::DestroyWnd();
}

TRect TCustomForm::FrameInsets() const {
  DWORD style, exStyle;
  FrameStyles(style, exStyle);
  const bool bar = menu_ && menu_->Items()->Count() > 0 && (style & WS_CAPTION) == WS_CAPTION;
  return ::NonClientInsets(style, exStyle, bar ? GetSystemMetrics(SM_CYMENU) : 0);
}

TRect TCustomForm::ClientRect() const {
  if (HandleAllocated()) return TWinControl::ClientRect();
  const TRect in = FrameInsets();
  return {0, 0, std::max(0, Width() - in.Left - in.Right), std::max(0, Height() - in.Top - in.Bottom)};
}

TPoint TCustomForm::ClientOrigin() const {
  if (HandleAllocated() || Parent()) return TWinControl::ClientOrigin();
  const TRect in = FrameInsets();
  return {Left() + in.Left, Top() + in.Top};
}

void TCustomForm::SetClientWidth(int value) {
  if (ComponentState().Contains(csLoading)) pendingClientWidth_ = value;
  else TControl::SetClientWidth(value);
}

void TCustomForm::SetClientHeight(int value) {
  if (ComponentState().Contains(csLoading)) pendingClientHeight_ = value;
  else TControl::SetClientHeight(value);
}

void TCustomForm::ApplyClientSize() {
  if (pendingClientWidth_ >= 0) TControl::SetClientWidth(pendingClientWidth_);
  if (pendingClientHeight_ >= 0) TControl::SetClientHeight(pendingClientHeight_);
  pendingClientWidth_ = pendingClientHeight_ = -1;
}

// Making the window again keeps what the control core keeps (children, bounds, caption); a
// form also stays shown and active.
void TCustomForm::RecreateShown() {
  if (!HandleAllocated()) return;
  const bool shown = IsWindowVisible(Handle());
  const bool wasActive = active_;
  RecreateWnd();
  if (!shown) return;
  ShowWindow(Handle(), wasActive ? SW_SHOW : SW_SHOWNOACTIVATE);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  RecreateShown();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (value == borderIcons_) return;
  borderIcons_ = value;
  RecreateShown();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  if (value == formStyle_) return;
  formStyle_ = value;
  RecreateShown();
}

void TCustomForm::SetWindowState(TWindowState value) {
  if (value == windowState_) return;
  windowState_ = value;
  if (!HandleAllocated() || !IsWindowVisible(Handle())) return;
  ShowWindow(Handle(), value == wsMaximized ? SW_MAXIMIZE : value == wsMinimized ? SW_MINIMIZE : SW_RESTORE);
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) return;
  if (menu_ && HandleAllocated()) menu_->DetachFrom(Handle());
  menu_ = menu;
  if (!menu_) return;
  menu_->FreeNotification(this);
  menu_->ParentBiDiModeChanged(BiDiMode());
  if (HandleAllocated()) menu_->AttachTo(Handle());
}

void TCustomForm::SetPixelsPerInch(int value) {
  if (value < 36) throw EInvalidOperation("PixelsPerInch must be at least 36, not " + std::to_string(value));
  pixelsPerInch_ = value;
}

void TCustomForm::ScaleBy(int m, int d) {
  // A form keeps its frame: the client area is what scales.
  const int clientWidth = ClientWidth(), clientHeight = ClientHeight();
  TWinControl::ScaleBy(m, d);
  TControl::SetClientWidth(MulDiv(clientWidth, m, d));
  TControl::SetClientHeight(MulDiv(clientHeight, m, d));
}

// Showing

void TCustomForm::Show() {
  SetVisible(true);
  if (HandleAllocated() && IsWindowEnabled(Handle())) SetActiveWindow(Handle());
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::ShowWindowNow(bool visible) {
  if (ComponentState().Contains(csLoading)) return;  // Loaded shows it
  if (!visible) {
    if (!HandleAllocated() || !IsWindowVisible(Handle())) return;
    ShowWindow(Handle(), SW_HIDE);
    DoHide();
    return;
  }
  DoShow();
  HandleNeeded();
  PlaceOnScreen();
  const int command = windowState_ == wsMaximized   ? SW_SHOWMAXIMIZED
                      : windowState_ == wsMinimized ? SW_SHOWMINIMIZED
                                                    : SW_SHOWNORMAL;
  ShowWindow(Handle(), command);
}

void TCustomForm::PlaceOnScreen() {
  if (Parent()) return;
  TRect area;
  switch (position_) {
    case poScreenCenter: {
      // The monitor the person works on: the active window's, else the primary one.
      const HWND active = GetActiveWindow();
      area = active && active != Handle() ? MonitorOfRect(WindowRect(active)).bounds : PrimaryMonitor().bounds;
      break;
    }
    case poDesktopCenter: {
      const TSize screen = ScreenSize();
      area = {0, 0, screen.cx, screen.cy};
      break;
    }
    case poMainFormCenter:
    case poOwnerFormCenter: {
      const TCustomForm* over = position_ == poMainFormCenter ? FormList::First()
                                                              : dynamic_cast<const TCustomForm*>(Owner());
      if (!over || over == this) {
        const TSize screen = ScreenSize();
        area = {0, 0, screen.cx, screen.cy};
      } else {
        area = over->BoundsRect();
      }
      break;
    }
    default: return;
  }
  // A form larger than the area keeps its top-left corner on the area's monitor.
  const TRect monitor = MonitorOfRect(area).bounds;
  const int x = std::max(monitor.Left, area.Left + (area.Width() - Width()) / 2);
  const int y = std::max(monitor.Top, area.Top + (area.Height() - Height()) / 2);
  SetBounds(x, y, Width(), Height());
}

void TCustomForm::DoShow() {
  if (onShow_.Assigned()) onShow_(this);
}

void TCustomForm::DoHide() {
  if (onHide_.Assigned()) onHide_(this);
}

// Activation and focus

TWinControl* TCustomForm::FocusedControl() const {
  const HWND focus = GetFocus();
  if (!focus || !HandleAllocated()) return nullptr;
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  for (TWinControl* c : list)
    if (c->HandleAllocated() && c->Handle() == focus) return c;
  return nullptr;
}

TWinControl* TCustomForm::ActiveControl() const {
  if (active_)
    if (TWinControl* focused = FocusedControl()) return focused;
  return activeControl_;
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_ && (!control || control->Focused())) return;
  if (control && (control == this || !ContainsControl(control)))
    throw EInvalidOperation("Cannot focus '" + control->Name() + "': it is not on form '" + Name() + "'");
  activeControl_ = control;
  if (control) control->FreeNotification(this);
  if (control && active_ && !ComponentState().Contains(csLoading) && control->CanFocus()) control->SetFocus();
}

void TCustomForm::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  SetActiveWindow(Handle());
}

void TCustomForm::FocusOnActivation() {
  TWinControl* c = activeControl_;
  if (!c || !ContainsControl(c) || !c->CanFocus()) c = FindNextControl(nullptr, true, true, false);
  activeControl_ = c;
  if (c) c->FreeNotification(this);
  ::SetFocus(c ? c->Handle() : Handle());
}

void TCustomForm::WMActivate(TMessage& message) {
  const bool activating = LOWORD(message.WParam) != WA_INACTIVE;
  if (!activating) {
    // The focus is still where it was: remember it for the next activation.
    if (TWinControl* focused = FocusedControl()) {
      activeControl_ = focused;
      focused->FreeNotification(this);
    }
    SetActive(false, LParamToHandle(message.LParam));
    return;
  }
  SetActive(true);
  if (!HIWORD(message.WParam) && HandleAllocated() && GetActiveWindow() == Handle()) FocusOnActivation();
}

void TCustomForm::SetActive(bool active, HWND next) {
  if (active == active_) return;
  active_ = active;
  FormList::ActiveChanged(this, active, next);
  if (active) Activate();
  else Deactivate();
}

void TCustomForm::Activate() {
  if (onActivate_.Assigned()) onActivate_(this);
}

void TCustomForm::Deactivate() {
  if (onDeactivate_.Assigned()) onDeactivate_(this);
}

// Closing

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (onCloseQuery_.Assigned()) onCloseQuery_(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
  if (onClose_.Assigned()) onClose_(this, action);
}

void TCustomForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  if (FormList::MainFormClosed(this)) return;
  switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
    case caNone: break;
  }
}

void TCustomForm::Release() {
  if (releasing_) return;
  releasing_ = true;
  PostMessage(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == menu_) menu_ = nullptr;
  if (component == activeControl_) activeControl_ = nullptr;
  ClearFieldsFor(component);
}

// Messages

void TCustomForm::WMSize(TMessage& message) {
  // Sizes while the window is made or hidden say nothing of the state it is shown in.
  if (IsWindowVisible(Handle()))
    windowState_ = message.WParam == SIZE_MAXIMIZED   ? wsMaximized
                   : message.WParam == SIZE_MINIMIZED ? wsMinimized
                                                      : wsNormal;
  TWinControl::Dispatch(message);
}

void TCustomForm::WMHelp(TMessage& message) {
  const auto* info = FromLParam<const HELPINFO>(message.LParam);
  TControl* meant = info ? FindControl(info->hItemHandle) : nullptr;
  if (auto* windowed = dynamic_cast<TWinControl*>(meant))
    if (TControl* graphic = windowed->ControlAtPos(windowed->ScreenToClient(info->MousePos), true)) meant = graphic;
  int context = 0;
  for (const TControl* c = meant; c && !context; c = c->Parent()) context = c->HelpContext();
  if (!context) context = HelpContext();
  if (!context) return;
  FormList::ShowHelp(context);
  message.Result = 1;
}

void TCustomForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ACTIVATE: WMActivate(message); break;
    case WM_CLOSE: Close(); break;
    case WM_HELP: WMHelp(message); break;
    case WM_SIZE: WMSize(message); break;
    case CM_VISIBLECHANGED: ShowWindowNow(Visible()); break;
    case CM_DIALOGKEY: CMDialogKey(message); break;
    case CM_RELEASE: delete this; break;
    case CM_BIDIMODECHANGED:
      TWinControl::Dispatch(message);
      if (menu_) menu_->ParentBiDiModeChanged(BiDiMode());
      break;
    default: TWinControl::Dispatch(message);
  }
}
