#include <cstdlib>

#include "platform/user/Input.h"
#include "platform/user/Paint.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/controls/DockState.h"
#include "platform/vcl/controls/DragSession.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/controls/RareEvents.h"
#include "platform/vcl/forms/HintWindow.h"

namespace {

TPopupMenuHandler& PopupMenuHandler() {
  static TPopupMenuHandler handler;
  return handler;
}

}  // namespace

void SetPopupMenuHandler(TPopupMenuHandler handler) { PopupMenuHandler() = std::move(handler); }

int MulDiv(int a, int b, int c) {
  if (c == 0) throw EInvalidOperation("Scaling by a zero divisor");
  const long long product = static_cast<long long>(a) * b;
  const long long half = std::llabs(c) / 2;
  const bool negative = (product < 0) != (c < 0);
  const long long magnitude = (std::llabs(product) + half) / std::llabs(c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

TShiftState MouseShiftState(WPARAM keys) {
  TShiftState s;
  if (keys & MK_SHIFT) s.Include(ssShift);
  if (keys & MK_CONTROL) s.Include(ssCtrl);
  if (keys & MK_LBUTTON) s.Include(ssLeft);
  if (keys & MK_RBUTTON) s.Include(ssRight);
  if (keys & MK_MBUTTON) s.Include(ssMiddle);
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

TShiftState KeyboardShiftState() {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
  windowProc_ = [this](TMessage& m) { WndProc(m); };
  font_->SetOnChange(TNotifyEvent(this, &TControl::FontChanged));
}

TControl::~TControl() {
  Destroying();
  TDragSession::ControlGone(this);
  TWinControl::ControlGone(this);
  SetParent(nullptr);
}

TRareEvents& TControl::RareEvents() {
  if (!rareEvents_) rareEvents_ = std::make_unique<TRareEvents>();
  return *rareEvents_;
}

// Bounds

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!CheckNewSize(width, height)) return;
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  InvalidateControl(Visible(), false);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  InvalidateControl(Visible(), controlStyle_.Contains(csOpaque));
  RequestAlign();
  Resize();
}

void TControl::UpdateBoundsRect(const TRect& r) {
  const bool resized = r.Width() != width_ || r.Height() != height_;
  left_ = r.Left;
  top_ = r.Top;
  width_ = r.Width();
  height_ = r.Height();
  if (resized) Resize();
}

TRect TControl::ClientRect() const { return {0, 0, width_, height_}; }

void TControl::SetClientWidth(int value) { SetWidth(width_ - ClientWidth() + value); }
void TControl::SetClientHeight(int value) { SetHeight(height_ - ClientHeight() + value); }

TPoint TControl::ClientOrigin() const {
  if (!parent_) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  const TPoint p = parent_->ClientOrigin();
  return {p.X + left_, p.Y + top_};
}

TPoint TControl::ClientToScreen(TPoint client) const {
  const TPoint o = ClientOrigin();
  return {client.X + o.X, client.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint screen) const {
  const TPoint o = ClientOrigin();
  return {screen.X - o.X, screen.Y - o.Y};
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  RequestAlign();
}

void TControl::RequestAlign() {
  if (parent_) parent_->Realign();
}

void TControl::Resize() {
  if (onResize_.Assigned()) onResize_(this);
}

// Visibility, state and looks

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  InvalidateControl(true, false);
  visible_ = visible;
  Perform(CM_VISIBLECHANGED, visible);
  RequestAlign();
  // A floating control's tool window shows and hides with it.
  if (Floating()) HostDockSite()->SetVisible(visible);
}

bool TControl::Showing() const {
  if (!visible_) return false;
  return !parent_ || parent_->Showing();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Perform(CM_ENABLEDCHANGED);
  Invalidate();
}

void TControl::SetText(const std::string& text) {
  if (text == GetText()) return;
  SetTextBuffer(text);
  Perform(CM_TEXTCHANGED);
}

void TControl::SetName(const std::string& name) {
  const bool captionIsName = controlStyle_.Contains(csSetCaption) &&
                             !ComponentState().Contains(csLoading) && GetText() == Name();
  TComponent::SetName(name);
  if (captionIsName) SetText(name);
}

void TControl::FontChanged(TObject*) {
  if (!followingParent_) parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool value) {
  if (value == parentFont_) return;
  parentFont_ = value;
  if (value && parent_) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  if (!followingParent_) parentColor_ = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
  if (value == parentColor_) return;
  parentColor_ = value;
  if (value && parent_) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::CMParentFontChanged(TMessage&) {
  if (!parentFont_ || !parent_) return;
  followingParent_ = true;
  font_->Assign(parent_->Font());
  followingParent_ = false;
}

void TControl::CMParentColorChanged(TMessage&) {
  if (!parentColor_ || !parent_) return;
  followingParent_ = true;
  SetColor(parent_->Color());
  followingParent_ = false;
}

void TControl::SetShowHint(bool value) {
  parentShowHint_ = false;
  if (value == showHint_) return;
  showHint_ = value;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
  if (value == parentShowHint_) return;
  parentShowHint_ = value;
  if (value) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (!parentShowHint_ || !parent_) return;
  showHint_ = parent_->ShowHint();
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  Perform(CM_CURSORCHANGED);
}

void TControl::SetPopupMenu(TComponent* menu) {
  if (menu == popupMenu_) return;
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = menu;
  if (menu) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
  TComponent::Notification(component, operation);
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (parent_) {
    Perform(CM_PARENTFONTCHANGED);
    Perform(CM_PARENTCOLORCHANGED);
    Perform(CM_PARENTSHOWHINTCHANGED);
    Perform(CM_PARENTBIDIMODECHANGED);
  }
  RequestAlign();
}

// The tree

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  if (!parent) return;
  auto* windowed = dynamic_cast<TWinControl*>(parent);
  // Left without a parent it would be written elsewhere than it was read.
  if (!windowed) throw EComponentError(parent->Name() + " cannot hold the control " + Name());
  SetParent(windowed);
}

void TControl::BringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->controls_;
  std::erase(siblings, this);
  siblings.push_back(this);
  Invalidate();
}

// Messages

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  windowProc_(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  if (TDragSession::TakesMessage(*this, message)) return;
  // A disabled control takes no mouse input.
  if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST && !enabled_) return;
  Dispatch(message);
}

void TControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
      WMMouse(message);
      break;
    case WM_CONTEXTMENU: WMContextMenu(message); break;
    case CM_MOUSEENTER:
      HintMouseEntered(this);
      DefaultHandler(message);
      break;
    case CM_MOUSELEAVE:
      HintMouseLeft(this);
      DefaultHandler(message);
      break;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(message); break;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(message); break;
    case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(message); break;
    case CM_PARENTBIDIMODECHANGED: CMParentBiDiModeChanged(message); break;
    case CM_BIDIMODECHANGED:
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
    case CM_TEXTCHANGED:
      Invalidate();
      DefaultHandler(message);
      break;
    default: DefaultHandler(message);
  }
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::WMMouse(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE: {
      const TPoint p = LParamToPoint(message.LParam);
      MouseMove(MouseShiftState(message.WParam), p.X, p.Y);
      break;
    }
    case WM_LBUTTONDOWN: HandleMouseButton(message, mbLeft, true, false); break;
    case WM_LBUTTONDBLCLK: HandleMouseButton(message, mbLeft, true, true); break;
    case WM_LBUTTONUP: HandleMouseButton(message, mbLeft, false, false); break;
    case WM_RBUTTONDOWN: HandleMouseButton(message, mbRight, true, false); break;
    case WM_RBUTTONDBLCLK: HandleMouseButton(message, mbRight, true, true); break;
    case WM_RBUTTONUP: HandleMouseButton(message, mbRight, false, false); break;
    case WM_MBUTTONDOWN: HandleMouseButton(message, mbMiddle, true, false); break;
    case WM_MBUTTONDBLCLK: HandleMouseButton(message, mbMiddle, true, true); break;
    case WM_MBUTTONUP: HandleMouseButton(message, mbMiddle, false, false); break;
  }
  DefaultHandler(message);
}

void TControl::HandleMouseButton(TMessage& message, TMouseButton button, bool down, bool doubleClick) {
  const TPoint p = LParamToPoint(message.LParam);
  TShiftState shift = MouseShiftState(message.WParam);
  if (down) {
    CancelHint();
    // A second press is a double click only for controls that want them.
    const bool dbl = doubleClick && controlStyle_.Contains(csDoubleClicks);
    if (dbl) shift.Include(ssDouble);
    if (button == mbLeft && dragMode_ == dmAutomatic && !ComponentState().Contains(csDesigning)) {
      BeginAutoDrag(shift, p.X, p.Y);
      return;
    }
    if (button == mbLeft) {
      controlState_.Include(csLButtonDown);
      if (controlStyle_.Contains(csClickEvents)) controlState_.Include(csClicked);
      if (dbl) DblClick();
    }
    MouseDown(button, shift, p.X, p.Y);
    return;
  }
  const bool clicked = button == mbLeft && controlState_.Contains(csClicked);
  if (button == mbLeft) controlState_ = controlState_ - TControlState{csLButtonDown, csClicked};
  if (clicked && ClientRect().Contains(p)) Click();
  MouseUp(button, shift, p.X, p.Y);
}

void TControl::WMContextMenu(TMessage& message) {
  TPoint screen = LParamToPoint(message.LParam);
  bool handled = false;
  DoContextPopup(ScreenToClient(screen), handled);
  if (handled) {
    message.Result = 1;
    return;
  }
  if (popupMenu_ && PopupMenuHandler() && PopupMenuHandler()(popupMenu_, *this, screen)) {
    message.Result = 1;
    return;
  }
  DefaultHandler(message);
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled) {
  if (onContextPopup_.Assigned()) onContextPopup_(this, mousePos, handled);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (onMouseDown_.Assigned()) onMouseDown_(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (onMouseMove_.Assigned()) onMouseMove_(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (onMouseUp_.Assigned()) onMouseUp_(this, button, shift, x, y);
}

void TControl::Click() {
  if (onClick_.Assigned()) onClick_(this);
}

void TControl::DblClick() {
  if (onDblClick_.Assigned()) onDblClick_(this);
}

// Painting

void TControl::InvalidateControl(bool isVisible, bool isOpaque) {
  if (!isVisible || !parent_ || !parent_->HandleAllocated() || width_ <= 0 || height_ <= 0) return;
  InvalidateRect(parent_->Handle(), BoundsRect(), !isOpaque);
}

void TControl::Invalidate() { InvalidateControl(visible_, controlStyle_.Contains(csOpaque)); }

void TControl::Update() {
  if (parent_) parent_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

// Scaling

void TControl::ScaleBy(int m, int d) {
  SetBounds(left_, top_, MulDiv(width_, m, d), MulDiv(height_, m, d));
  ScaleFont(m, d);
}

void TControl::ScaleFont(int m, int d) {
  // A font that follows the parent's is scaled with the parent's.
  if (!parentFont_ || !parent_) font_->SetHeight(MulDiv(font_->Height(), m, d));
}

void TControl::ChangeScale(int m, int d) {
  // Edges are scaled rather than sizes, so that neighbours that touched still touch.
  const int x = MulDiv(left_, m, d);
  const int y = MulDiv(top_, m, d);
  const int w = MulDiv(left_ + width_, m, d) - x;
  const int h = MulDiv(top_ + height_, m, d) - y;
  SetBounds(x, y, w, h);
  ScaleFont(m, d);
}
