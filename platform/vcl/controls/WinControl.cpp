#include <algorithm>
#include <unordered_map>

#include "platform/user/Activation.h"
#include "platform/user/Capture.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/ObjectInstance.h"
#include "platform/user/Paint.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/controls/DockState.h"
#include "platform/vcl/controls/DragSession.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/forms/HintWindow.h"

namespace {

// The control whose window is being made: its first message binds the window to it.
TWinControl* creatingControl = nullptr;
// The control the pointer is over, for CM_MOUSEENTER / CM_MOUSELEAVE.
TControl* mouseControl = nullptr;
// A graphic control that was pressed: its parent holds the capture for it.
TControl* captureControl = nullptr;

// The windowed controls by their windows' handles.
std::unordered_map<std::uintptr_t, TWinControl*>& ControlsByWindow() {
  static std::unordered_map<std::uintptr_t, TWinControl*> controls;
  return controls;
}

TControlExceptionHandler& ExceptionHandler() {
  static TControlExceptionHandler handler;
  return handler;
}

bool IsButtonDown(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN ||
         msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

bool IsButtonUp(UINT msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }

bool IsWindowed(const TControl* c) { return dynamic_cast<const TWinControl*>(c) != nullptr; }

// A window's rectangle where its position is given: a child's in its parent's client area.
TRect PlacedRect(HWND hwnd) {
  const TRect r = WindowRect(hwnd);
  if (!(GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD)) return r;
  TPoint origin{r.Left, r.Top};
  ScreenToClient(GetParent(hwnd), origin);
  return Bounds(origin.X, origin.Y, r.Width(), r.Height());
}

}  // namespace

LRESULT DialogKeyMask(WORD key) {
  switch (key) {
    case VK_TAB: return DLGC_WANTTAB;
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: return DLGC_WANTARROWS;
    case VK_RETURN: case VK_EXECUTE: case VK_ESCAPE: case VK_CANCEL: return DLGC_WANTALLKEYS;
    default: return 0;
  }
}

TWinControl* FindControl(HWND hwnd) {
  const auto found = ControlsByWindow().find(hwnd.Value());
  return found != ControlsByWindow().end() ? found->second : nullptr;
}

void SetControlExceptionHandler(TControlExceptionHandler handler) { ExceptionHandler() = std::move(handler); }

bool HandleControlException(const Exception& e) {
  if (!ExceptionHandler()) return false;
  ExceptionHandler()(e);
  return true;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner), brush_(std::make_unique<TBrush>()) {
  brush_->SetColor(Color());
}

TWinControl::~TWinControl() {
  Destroying();
  // Messages from here on reach this class's handlers only.
  SetWindowProc([this](TMessage& m) { TWinControl::WndProc(m); });
  while (!controls_.empty()) delete controls_.back();
  if (handle_) {
    controlState_.Include(csDestroyingHandle);
    ::DestroyWindow(handle_);
  }
  if (objectInstance_) FreeObjectInstance(objectInstance_);
  SetParent(nullptr);
}

void TWinControl::ControlGone(TControl* control) {
  if (mouseControl == control) mouseControl = nullptr;
  if (captureControl == control) captureControl = nullptr;
  HintMouseLeft(control);
}

// The window

HWND TWinControl::Handle() {
  HandleNeeded();
  return handle_;
}

void TWinControl::HandleNeeded() {
  if (handle_) return;
  if (parent_) parent_->HandleNeeded();
  CreateHandle();
}

void TWinControl::CreateHandle() {
  if (!handle_) CreateWnd();
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c); w && !w->handle_) w->CreateHandle();
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->DestroyHandle();
  controlState_.Include(csDestroyingHandle);
  DestroyWnd();
  controlState_.Exclude(csDestroyingHandle);
}

void TWinControl::RecreateWnd() {
  // Sent through the window, so that a procedure hooked onto it sees the window go and can
  // follow the control onto the new one.
  if (handle_) SendMessage(handle_, CM_RECREATEWND, 0, 0);
}

void TWinControl::SetParentWindow(HWND window) {
  if (window == parentWindow_) return;
  parentWindow_ = window;
  if (!parent_ && handle_) ::SetParent(handle_, window);
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = Text();
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (controlStyle_.Contains(csAcceptsControls)) params.Style |= WS_CLIPCHILDREN;
  if (Visible()) params.Style |= WS_VISIBLE;
  if (!Enabled()) params.Style |= WS_DISABLED;
  if (tabStop_) params.Style |= WS_TABSTOP;
  params.ExStyle |= BiDiExStyle();
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  params.WndParent = parent_ ? parent_->handle_ : parentWindow_;
  params.WindowClass.style = CS_VREDRAW | CS_HREDRAW;
  if (controlStyle_.Contains(csDoubleClicks)) params.WindowClass.style |= CS_DBLCLKS;
  params.WindowClass.lpfnWndProc = ::DefWindowProc;
  params.WindowClass.hCursor = LoadCursor(IDC_ARROW);
  params.WinClassName = ClassName();
}

void AddBorderStyle(TCreateParams& params, TBorderStyle style, bool ctl3D) {
  if (style == bsNone) return;
  if (ctl3D) params.ExStyle |= WS_EX_CLIENTEDGE;
  else params.Style |= WS_BORDER;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & WS_CHILD) && !params.WndParent)
    throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  defWndProc_ = params.WindowClass.lpfnWndProc;
  WNDCLASS existing;
  if (!GetClassInfo(params.WinClassName, existing)) {
    WNDCLASS wc = params.WindowClass;
    wc.lpfnWndProc = InitWndProc;
    wc.lpszClassName = params.WinClassName;
    ::RegisterClass(wc);
  }
  if (!objectInstance_)
    objectInstance_ = MakeObjectInstance([this](HWND, UINT msg, WPARAM w, LPARAM l) { return MainWndProc(msg, w, l); });
  controlState_.Include(csCreating);
  try {
    CreateWindowHandle(params);
  } catch (...) {
    controlState_.Exclude(csCreating);
    throw;
  }
  controlState_.Exclude(csCreating);
  if (!handle_) throw EInvalidOperation("Cannot create the window of '" + Name() + "'");
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
  creatingControl = this;
  try {
    CreateWindowEx(params.ExStyle, params.WinClassName, params.Caption, params.Style, params.X,
                   params.Y, params.Width, params.Height, params.WndParent);
  } catch (...) {
    creatingControl = nullptr;
    throw;
  }
  creatingControl = nullptr;
}

void TWinControl::DestroyWnd() { ::DestroyWindow(handle_); }

LRESULT TWinControl::InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = creatingControl;
  if (!control) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  creatingControl = nullptr;
  control->handle_ = hwnd;
  ControlsByWindow()[hwnd.Value()] = control;
  SubclassWindow(hwnd, control->objectInstance_);
  return CallWindowProc(control->objectInstance_, hwnd, msg, wParam, lParam);
}

LRESULT TWinControl::MainWndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  try {
    WindowProc()(message);
  } catch (const Exception& e) {
    if (!HandleControlException(e)) throw;
  }
  return message.Result;
}

// The tree

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return controls_[static_cast<std::size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

void TWinControl::SetParent(TWinControl* parent) {
  if (parent && ContainsControl(parent))
    throw EInvalidOperation("A control cannot be placed inside itself");
  TControl::SetParent(parent);
}

void TWinControl::InsertControl(TControl* control) {
  if (auto* w = dynamic_cast<TWinControl*>(control); w && w->ContainsControl(this))
    throw EInvalidOperation("A control cannot be placed inside itself");
  control->parent_ = this;
  controls_.push_back(control);
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    tabList_.push_back(w);
    if (handle_) {
      if (w->handle_) ::SetParent(w->handle_, handle_);
      else w->CreateHandle();
    }
  }
  if (!control->ComponentState().Contains(csLoading)) {
    control->Perform(CM_PARENTFONTCHANGED);
    control->Perform(CM_PARENTCOLORCHANGED);
    control->Perform(CM_PARENTSHOWHINTCHANGED);
    control->Perform(CM_PARENTBIDIMODECHANGED);
  }
  control->Invalidate();
  if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  if (control->parent_ != this) return;
  DockClientGone(control);
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    w->DestroyHandle();
    std::erase(tabList_, w);
  }
  control->Invalidate();
  std::erase(controls_, control);
  control->parent_ = nullptr;
  if (control->Align() != alNone) Realign();
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWindowed) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (!allowWindowed && IsWindowed(c)) continue;
    if (c->Visible() && (allowDisabled || c->Enabled()) && c->BoundsRect().Contains(pos)) return c;
  }
  return nullptr;
}

void TWinControl::GetChildren(const TGetChildProc& proc, const TComponent* root) const {
  // Components of the root without a parent (menus, timers) come first, then the controls.
  if (this == root)
    for (int i = 0; i < ComponentCount(); ++i)
      if (!Components(i)->GetParentComponent()) proc(Components(i));
  for (TControl* c : controls_)
    if (c->Owner() == root) proc(c);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  if (pendingTabOrder_ && parent_) parent_->ApplyPendingTabOrders();
  pendingTabOrder_.reset();
  Realign();
}

TWinControl* TWinControl::RootControl() {
  TWinControl* root = this;
  while (root->parent_) root = root->parent_;
  return root;
}

// Tab order and focus

int TWinControl::TabOrder() const {
  if (!parent_) return -1;
  const auto& list = parent_->tabList_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  // While a form file is read the siblings that come later are not there yet.
  if (ComponentState().Contains(csLoading)) {
    pendingTabOrder_ = order;
    return;
  }
  if (parent_) parent_->PlaceInTabList(this, order);
}

void TWinControl::PlaceInTabList(TWinControl* child, int order) {
  std::erase(tabList_, child);
  const int at = std::clamp(order, 0, static_cast<int>(tabList_.size()));
  tabList_.insert(tabList_.begin() + at, child);
}

// Every sibling is read before the first of them is loaded, so the first one's Loaded places
// them all. Taken in file order, a later move could undo an earlier one (orders 2, 3, 1, 0
// would not come back); in the order of their values each lands where it was written.
void TWinControl::ApplyPendingTabOrders() {
  std::vector<TWinControl*> pending;
  for (TWinControl* child : tabList_)
    if (child->pendingTabOrder_) pending.push_back(child);
  std::stable_sort(pending.begin(), pending.end(), [](TWinControl* a, TWinControl* b) {
    return *a->pendingTabOrder_ < *b->pendingTabOrder_;
  });
  for (TWinControl* child : pending) {
    PlaceInTabList(child, *child->pendingTabOrder_);
    child->pendingTabOrder_.reset();
  }
}

void TWinControl::SetTabStop(bool value) {
  if (value == tabStop_) return;
  tabStop_ = value;
  if (handle_) {
    const LONG_PTR style = GetWindowLongPtr(handle_, GWL_STYLE);
    SetWindowLongPtr(handle_, GWL_STYLE, value ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
  }
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : tabList_) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const int count = static_cast<int>(list.size());
  int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
  if (start == count) start = goForward ? count - 1 : 0;
  int i = start;
  do {
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* c = list[static_cast<std::size_t>(i)];
    if (c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->parent_ == this)) return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const { return handle_ && GetFocus() == handle_; }

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  ::SetFocus(Handle());
}

void TWinControl::SetCtl3D(bool value) {
  parentCtl3D_ = false;
  if (value == ctl3D_) return;
  ctl3D_ = value;
  Perform(CM_CTL3DCHANGED);
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->parentCtl3D_) {
      w->SetCtl3D(value);
      w->parentCtl3D_ = true;
    }
}

void TWinControl::SetParentCtl3D(bool value) {
  parentCtl3D_ = value;
  if (value && parent_) {
    SetCtl3D(parent_->Ctl3D());
    parentCtl3D_ = true;
  }
}

// Geometry and layout

void TWinControl::SetBounds(int left, int top, int width, int height) {
  // A window checks the size as it changes (WM_WINDOWPOSCHANGING), whoever changes it.
  if (!handle_ && !CheckNewSize(width, height)) return;
  if (left == Left() && top == Top() && width == Width() && height == Height()) return;
  if (handle_) {
    SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    UpdateBoundsRect(Bounds(left, top, width, height));
    Realign();
  }
  RequestAlign();
}

TRect TWinControl::ClientRect() const {
  if (handle_) return ::ClientRect(handle_);
  return TControl::ClientRect();
}

TPoint TWinControl::ClientOrigin() const {
  if (!handle_) return TControl::ClientOrigin();
  TPoint p{0, 0};
  ::ClientToScreen(handle_, p);
  return p;
}

void TWinControl::EnableAlign() {
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

void TWinControl::Realign() {
  // Children moved by the layout ask for it again; that is ignored while it runs.
  if (alignDisabled_ > 0 || aligning_ || ComponentState().Contains(csLoading)) return;
  aligning_ = true;
  try {
    AlignChildren();
  } catch (...) {
    aligning_ = false;
    throw;
  }
  aligning_ = false;
}

void TWinControl::AlignChildren() {
  TRect rect = ClientRect();
  const TSize client{rect.Width(), rect.Height()};
  if (alignedClient_.cx > 0 && alignedClient_.cy > 0 && !(client == alignedClient_))
    MoveAnchored(alignedClient_, client);
  AlignControls(nullptr, rect);
  if (TDockManager* manager = DockManager()) manager->ResetBounds();
  if (client.cx > 0 && client.cy > 0) alignedClient_ = client;
}

void TWinControl::MoveAnchored(TSize oldClient, TSize newClient) {
  const int dx = newClient.cx - oldClient.cx;
  const int dy = newClient.cy - oldClient.cy;
  for (TControl* c : controls_) {
    if (c->Align() != alNone) continue;
    const TAnchors a = c->Anchors();
    TRect r = c->BoundsRect();
    if (a.Contains(akRight)) {
      if (!a.Contains(akLeft)) r.Left += dx;
      r.Right += dx;
    }
    if (a.Contains(akBottom)) {
      if (!a.Contains(akTop)) r.Top += dy;
      r.Bottom += dy;
    }
    c->SetBoundsRect(r);
  }
}

void TWinControl::AlignControls(TControl*, TRect& rect) {
  // Edges are taken in this order, each control in the order of its place along its edge.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> aligned;
    for (TControl* c : controls_)
      if (c->Align() == align && c->Visible()) aligned.push_back(c);
    std::stable_sort(aligned.begin(), aligned.end(), [align](TControl* a, TControl* b) {
      switch (align) {
        case alTop: return a->Top() < b->Top();
        case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
        case alLeft: return a->Left() < b->Left();
        case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
        default: return false;
      }
    });
    for (TControl* c : aligned) {
      const int w = std::max(0, rect.Width());
      const int h = std::max(0, rect.Height());
      switch (align) {
        case alTop:
          c->SetBounds(rect.Left, rect.Top, w, c->Height());
          rect.Top += c->Height();
          break;
        case alBottom:
          rect.Bottom -= c->Height();
          c->SetBounds(rect.Left, rect.Bottom, w, c->Height());
          break;
        case alLeft:
          c->SetBounds(rect.Left, rect.Top, c->Width(), h);
          rect.Left += c->Width();
          break;
        case alRight:
          rect.Right -= c->Width();
          c->SetBounds(rect.Right, rect.Top, c->Width(), h);
          break;
        default: c->SetBounds(rect.Left, rect.Top, w, h);
      }
    }
  }
}

void TWinControl::ScaleBy(int m, int d) {
  DisableAlign();
  for (TControl* c : controls_) c->ChangeScale(m, d);
  TControl::ScaleBy(m, d);
  EnableAlign();
}

void TWinControl::ChangeScale(int m, int d) {
  DisableAlign();
  for (TControl* c : controls_) c->ChangeScale(m, d);
  TControl::ChangeScale(m, d);
  EnableAlign();
}

// State

void TWinControl::SetEnabled(bool enabled) {
  TControl::SetEnabled(enabled);
  if (handle_) EnableWindow(handle_, enabled);
}

void TWinControl::SetTextBuffer(const std::string& text) {
  TControl::SetTextBuffer(text);
  if (handle_) SetWindowText(handle_, text);
}

void TWinControl::Broadcast(TMessage& message) {
  for (TControl* c : std::vector<TControl*>(controls_)) {
    c->WindowProc()(message);
    if (message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(UINT msg) {
  for (TControl* c : std::vector<TControl*>(controls_)) c->Perform(msg);
}

// Painting

void TWinControl::Invalidate() {
  if (handle_) InvalidateRect(handle_, std::nullopt, !controlStyle_.Contains(csOpaque));
}

void TWinControl::Update() {
  if (handle_) UpdateWindow(handle_);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::PaintWindow(HDC dc) {
  TMessage message{WM_PAINT, DCToWParam(dc), 0, 0};
  DefaultHandler(message);
}

void TWinControl::PaintControls(HDC dc) {
  TRect clip;
  dc->GetClipBox(clip);
  for (TControl* c : controls_) {
    if (IsWindowed(c) || !c->Visible() || c->BoundsRect().Intersect(clip).IsEmpty()) continue;
    const int saved = dc->SaveDC();
    const TPoint origin = dc->ViewportOrg();
    dc->SetViewportOrgEx(origin.X + c->Left(), origin.Y + c->Top());
    dc->IntersectClipRect(c->ClientRect());
    c->Perform(WM_PAINT, DCToWParam(dc));
    dc->RestoreDC(saved);
  }
}

void TWinControl::WMPaint(TMessage& message) {
  auto paint = [this](HDC dc) {
    const int saved = dc->SaveDC();
    PaintWindow(dc);
    dc->RestoreDC(saved);
    PaintControls(dc);
    if (TDockManager* manager = DockManager()) manager->PaintSite(dc);
  };
  if (message.WParam) {
    paint(WParamToDC(message.WParam));
    return;
  }
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(handle_, ps);
  paint(dc);
  EndPaint(handle_, ps);
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
  if (Color() == clNone) return DefaultHandler(message);
  WParamToDC(message.WParam)->FillRect(ClientRect(), brush_->Handle());
  message.Result = 1;
}

// Messages

void TWinControl::Dispatch(TMessage& message) {
  const UINT msg = message.Msg;
  if (IsPointerMessage(msg)) {
    if (TDockManager* manager = DockManager(); manager && manager->MouseMessage(message)) return;
    return WMMouseRouted(message);
  }
  switch (msg) {
    case WM_PAINT: WMPaint(message); break;
    case WM_ERASEBKGND: WMEraseBkgnd(message); break;
    case WM_WINDOWPOSCHANGING: WMWindowPosChanging(message); break;
    case WM_WINDOWPOSCHANGED: WMWindowPosChanged(message); break;
    case WM_GETMINMAXINFO: WMGetMinMaxInfo(message); break;
    case WM_MOUSELEAVE: WMMouseLeave(message); break;
    case WM_CAPTURECHANGED:
      // A graphic child pressed here no longer holds the mouse.
      if (captureControl && captureControl->parent_ == this) captureControl = nullptr;
      DefaultHandler(message);
      break;
    case WM_SETCURSOR: WMSetCursor(message); break;
    case WM_KEYDOWN: case WM_SYSKEYDOWN: WMKeyDown(message); break;
    case WM_CHAR: WMChar(message); break;
    case WM_SYSCHAR: WMSysChar(message); break;
    case WM_KEYUP: case WM_SYSKEYUP: WMKeyUp(message); break;
    case WM_SETTEXT: WMSetText(message); break;
    case WM_SETFOCUS: WMFocus(message, true); break;
    case WM_KILLFOCUS: WMFocus(message, false); break;
    case WM_GETDLGCODE: message.Result = DialogCode(); break;
    case WM_NCDESTROY: WMNCDestroy(message); break;
    case WM_CONTEXTMENU: {
      // A graphic child under the pointer is asked first.
      if (message.LParam != -1 && handle_) {
        if (TControl* c = ControlAtPos(ScreenToClient(LParamToPoint(message.LParam)))) {
          c->WindowProc()(message);
          if (message.Result) return;
        }
      }
      TControl::Dispatch(message);
      break;
    }
    case WM_TEXTDRAG: TDragSession::TextFromOutside(*reinterpret_cast<TEXTDRAG*>(message.LParam)); break;
    case CM_DIALOGKEY: case CM_DIALOGCHAR: Broadcast(message); break;
    case CM_FREEDEVICECONTEXTS: FreeDeviceContexts(); break;
    case CM_RECREATEWND:
      DestroyHandle();
      HandleNeeded();
      break;
    case CM_FONTCHANGED:
      Invalidate();
      NotifyControls(CM_PARENTFONTCHANGED);
      break;
    case CM_COLORCHANGED:
      brush_->SetColor(Color());
      Invalidate();
      NotifyControls(CM_PARENTCOLORCHANGED);
      break;
    case CM_SHOWHINTCHANGED: NotifyControls(CM_PARENTSHOWHINTCHANGED); break;
    case CM_BIDIMODECHANGED: CMBiDiModeChanged(message); break;
    case CM_VISIBLECHANGED:
      if (handle_) ShowWindow(handle_, Visible() ? SW_SHOW : SW_HIDE);
      else if (Visible() && parent_ && parent_->handle_) CreateHandle();
      break;
    default: TControl::Dispatch(message);
  }
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (!handle_ || !defWndProc_) return;
  message.Result = CallWindowProc(defWndProc_, handle_, message.Msg, message.WParam, message.LParam);
}

void TWinControl::WMWindowPosChanging(TMessage& message) {
  auto* pos = FromLParam<WINDOWPOS>(message.LParam);
  const bool destroying = ComponentState().Contains(csDestroying) || controlState_.Contains(csDestroyingHandle);
  if (pos && !(pos->flags & SWP_NOSIZE) && !destroying) {
    const TRect now = PlacedRect(handle_);
    int width = pos->cx, height = pos->cy;
    if (CheckNewSize(width, height)) {
      pos->cx = width;
      pos->cy = height;
    } else {
      // A refused size leaves the window where it is too.
      pos->flags |= SWP_NOSIZE | SWP_NOMOVE;
      pos->x = now.Left;
      pos->y = now.Top;
      pos->cx = now.Width();
      pos->cy = now.Height();
    }
  }
  DefaultHandler(message);
}

// The frame's size loop keeps within the constraints.
void TWinControl::WMGetMinMaxInfo(TMessage& message) {
  DefaultHandler(message);
  auto* info = FromLParam<MINMAXINFO>(message.LParam);
  if (!info || !constraints_) return;
  if (constraints_->MinWidth() > 0) info->ptMinTrackSize.X = constraints_->MinWidth();
  if (constraints_->MinHeight() > 0) info->ptMinTrackSize.Y = constraints_->MinHeight();
  if (constraints_->MaxWidth() > 0) info->ptMaxTrackSize.X = constraints_->MaxWidth();
  if (constraints_->MaxHeight() > 0) info->ptMaxTrackSize.Y = constraints_->MaxHeight();
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
  // The bounds are taken before the default processing sends WM_SIZE and WM_MOVE, so that their
  // handlers see the new size.
  const bool tracked = !controlState_.Contains(csDestroyingHandle) && handle_;
  if (tracked) {
    UpdateBoundsRect(PlacedRect(handle_));
  }
  DefaultHandler(message);
  if (tracked && handle_ && !controlState_.Contains(csDestroyingHandle)) Realign();
}

void TWinControl::WMNCDestroy(TMessage& message) {
  DefaultHandler(message);
  ControlsByWindow().erase(handle_.Value());
  handle_ = {};
}

void TWinControl::WMSetText(TMessage& message) {
  DefaultHandler(message);
  const char* text = FromLParam<const char>(message.LParam);
  const std::string now = text ? text : "";
  if (now == Text()) return;
  TControl::SetTextBuffer(now);
  Perform(CM_TEXTCHANGED);
}

void TWinControl::WMFocus(TMessage& message, bool gained) {
  if (gained) ApplyIme();
  const TNotifyEvent& event = gained ? onEnter_ : onExit_;
  if (event.Assigned()) event(this);
  DefaultHandler(message);
}

// Mouse messages go to the graphic child under the pointer (or holding the mouse) instead of
// this control, and moving between controls tells them CM_MOUSEENTER and CM_MOUSELEAVE.
void TWinControl::WMMouseRouted(TMessage& message) {
  const UINT msg = message.Msg;
  const TPoint p = LParamToPoint(message.LParam);
  TControl* target = captureControl && captureControl->parent_ == this ? captureControl : ControlAtPos(p);
  if (msg == WM_MOUSEMOVE) {
    // The control under the pointer, also while another holds the mouse: a held control is
    // left and entered again as the pointer moves off and back.
    TControl* over = ControlAtPos(p);
    if (!over) over = this;
    if (over != mouseControl) {
      TControl* old = mouseControl;
      mouseControl = over;
      if (old) old->Perform(CM_MOUSELEAVE);
      over->Perform(CM_MOUSEENTER);
    }
    if (handle_) {
      TRACKMOUSEEVENT tme;
      tme.dwFlags = TME_LEAVE;
      tme.hwndTrack = handle_;
      TrackMouseEvent(tme);
    }
  }
  TControl* receiver = target ? target : this;
  if (IsButtonDown(msg) && receiver->ControlStyle().Contains(csCaptureMouse) && handle_) {
    if (target) captureControl = target;
    SetCapture(handle_);
  }
  // The last button's release frees the mouse before any handler runs, so that a handler that
  // fails leaves no capture behind.
  if (IsButtonUp(msg) && !(message.WParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
    if (captureControl && captureControl->parent_ == this) captureControl = nullptr;
    if (handle_ && GetCapture() == handle_) ReleaseCapture();
  }
  if (target) {
    TMessage routed{msg, message.WParam, PointToLParam({p.X - target->Left(), p.Y - target->Top()}), 0};
    target->WindowProc()(routed);
    message.Result = routed.Result;
    // The window's default processing still sees the message: a right button's release turns
    // into WM_CONTEXTMENU there, which comes back to the control under the pointer.
    if (message.Result == 0) DefaultHandler(message);
  } else {
    TControl::Dispatch(message);
  }
}

void TWinControl::WMMouseLeave(TMessage& message) {
  if (mouseControl && (mouseControl == this || mouseControl->parent_ == this)) {
    TControl* old = mouseControl;
    mouseControl = nullptr;
    old->Perform(CM_MOUSELEAVE);
  }
  DefaultHandler(message);
}

void TWinControl::WMSetCursor(TMessage& message) {
  // The screen's cursor goes over frames and captions too.
  if (const TCursor busy = OverrideCursor(); busy != crDefault && handle_) {
    ::SetCursor(CursorHandle(busy));
    message.Result = 1;
    return;
  }
  if (LOWORD(static_cast<std::uintptr_t>(message.LParam)) == HTCLIENT && handle_) {
    TPoint p;
    GetCursorPos(p);
    const TControl* c = ControlAtPos(ScreenToClient(p));
    const TCursor cursor = (c ? c : this)->Cursor();
    if (cursor != crDefault) {
      ::SetCursor(CursorHandle(cursor));
      message.Result = 1;
      return;
    }
  }
  DefaultHandler(message);
}

// Keys: a dialog key or character goes first to the controls of the top-level one (which may
// press a default button or move the focus) unless this control wants it; the rest becomes
// KeyDown, KeyPress and KeyUp.
void TWinControl::WMKeyDown(TMessage& message) {
  WORD key = static_cast<WORD>(message.WParam);
  const LRESULT mask = DialogKeyMask(key);
  if (mask && !(Perform(WM_GETDLGCODE) & mask) &&
      RootControl()->Perform(CM_DIALOGKEY, key, message.LParam) != 0)
    return;
  KeyDown(key, KeyboardShiftState());
  if (key == 0) return;
  DefaultHandler(message);
}

void TWinControl::WMChar(TMessage& message) {
  if (!(Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) &&
      RootControl()->Perform(CM_DIALOGCHAR, message.WParam, message.LParam) != 0)
    return;
  char32_t ch = static_cast<char32_t>(message.WParam);
  KeyPress(ch);
  if (ch == 0) return;
  message.WParam = ch;
  DefaultHandler(message);
}

// Alt with a character is a mnemonic of the top-level control's children or else the menu's;
// it never types, not even into a control that wants characters.
void TWinControl::WMSysChar(TMessage& message) {
  if (RootControl()->Perform(CM_DIALOGCHAR, message.WParam, message.LParam) != 0) return;
  DefaultHandler(message);
}

void TWinControl::WMKeyUp(TMessage& message) {
  WORD key = static_cast<WORD>(message.WParam);
  KeyUp(key, KeyboardShiftState());
  if (key == 0) return;
  DefaultHandler(message);
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
  if (onKeyDown_.Assigned()) onKeyDown_(this, key, shift);
}

void TWinControl::KeyPress(char32_t& key) {
  if (onKeyPress_.Assigned()) onKeyPress_(this, key);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
  if (onKeyUp_.Assigned()) onKeyUp_(this, key, shift);
}
