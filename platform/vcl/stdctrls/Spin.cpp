#include "platform/vcl/stdctrls/Spin.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/core/ClassBuilder.h"
#include "platform/user/Input.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Timers.h"

namespace {

// A held button steps once at once, again after a pause, then at a steady pace.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeat = 400;
constexpr UINT kRepeatInterval = 100;

bool IsNumberChar(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'-' || c == U'+'; }

}  // namespace

// The buttons

TSpinButton::TSpinButton(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(ControlStyle() - TControlStyle{csClickEvents, csDoubleClicks});
  SetBounds(0, 0, GetSystemMetrics(SM_CXVSCROLL) - 1, 17);
}

TRect TSpinButton::Half(int which) const {
  const TRect r = ClientRect();
  const int middle = r.Height() / 2;
  return which > 0 ? TRect{r.Left, r.Top, r.Right, r.Top + middle} : TRect{r.Left, r.Top + middle, r.Right, r.Bottom};
}

void TSpinButton::PaintWindow(HDC dc) {
  for (int which : {1, -1}) {
    TRect r = Half(which);
    unsigned state = which > 0 ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
    if (pressed_ == which) state |= DFCS_PUSHED;
    if (!Enabled()) state |= DFCS_INACTIVE;
    dc->DrawFrameControl(r, DFC_SCROLL, state);
  }
}

void TSpinButton::Step() {
  const TNotifyEvent& e = pressed_ > 0 ? onUpClick_ : onDownClick_;
  if (pressed_ != 0 && e.Assigned()) e(this);
}

void TSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    // The buttons take no focus; the box they belong to does.
    if (TWinControl* box = Parent(); box && box->CanFocus() && !box->Focused()) box->SetFocus();
    pressed_ = y < Half(1).Bottom ? 1 : -1;
    Invalidate();
    SetTimer(Handle(), kRepeatTimer, kFirstRepeat);
    firstRepeat_ = true;
    Step();
  }
  TWinControl::MouseDown(button, shift, x, y);
}

void TSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && pressed_ != 0) {
    pressed_ = 0;
    KillTimer(Handle(), kRepeatTimer);
    Invalidate();
  }
  TWinControl::MouseUp(button, shift, x, y);
}

void TSpinButton::Dispatch(TMessage& message) {
  if (message.Msg == WM_TIMER && message.WParam == kRepeatTimer) {
    if (firstRepeat_) {
      firstRepeat_ = false;
      SetTimer(Handle(), kRepeatTimer, kRepeatInterval);
    }
    // Only while the pointer stays on the held half.
    TPoint p;
    GetCursorPos(p);
    if (Half(pressed_).Contains(ScreenToClient(p))) Step();
    return;
  }
  if (message.Msg == WM_CAPTURECHANGED && pressed_ != 0) {
    pressed_ = 0;
    KillTimer(Handle(), kRepeatTimer);
    Invalidate();
  }
  TWinControl::Dispatch(message);
}

// The spin edit

TSpinEdit::TSpinEdit(TComponent* owner) : TCustomEdit(owner), button_(new TSpinButton(this)) {
  button_->SetOnUpClick(TNotifyEvent(this, &TSpinEdit::UpClick));
  button_->SetOnDownClick(TNotifyEvent(this, &TSpinEdit::DownClick));
  button_->SetParent(this);
  SetText("0");
  PlaceButton();
}

int TSpinEdit::Value() const {
  const std::string text = Text();
  int value = 0;
  const char* begin = text.data();
  if (!text.empty() && text[0] == '+') ++begin;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || begin == end) return minValue_;
  return value;
}

void TSpinEdit::SetValue(int value) { SetText(std::to_string(CheckValue(value))); }

int TSpinEdit::CheckValue(int value) const {
  if (maxValue_ == minValue_) return value;
  if (value < minValue_) return minValue_;
  if (value > maxValue_) return maxValue_;
  return value;
}

void TSpinEdit::SetMinValue(int value) {
  minValue_ = value;
  if (CheckValue(Value()) != Value()) SetValue(Value());
}

void TSpinEdit::SetMaxValue(int value) {
  maxValue_ = value;
  if (CheckValue(Value()) != Value()) SetValue(Value());
}

void TSpinEdit::UpClick(TObject*) { Step(increment_); }
void TSpinEdit::DownClick(TObject*) { Step(-static_cast<long long>(increment_)); }

// A step never goes past the ends of the number range.
void TSpinEdit::Step(long long by) {
  if (ReadOnly()) return (void)MessageBeep(MB_OK);
  const long long next = Value() + by;
  SetValue(static_cast<int>(std::clamp<long long>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void TSpinEdit::KeyDown(WORD& key, TShiftState shift) {
  if (key == VK_UP || key == VK_DOWN) {
    TWinControl::KeyDown(key, shift);
    if (key == VK_UP) UpClick(this);
    if (key == VK_DOWN) DownClick(this);
    key = 0;
    return;
  }
  TCustomEdit::KeyDown(key, shift);
}

// Only what can make a number is typed.
std::string TSpinEdit::Fitting(const std::string& inserted) const {
  const std::string text = TCustomEdit::Fitting(inserted);
  if (!editorEnabled_ || !std::all_of(text.begin(), text.end(), [](char c) { return IsNumberChar(static_cast<unsigned char>(c)); }))
    return {};
  return text;
}

void TSpinEdit::KeyPress(char32_t& key) {
  const bool numeric = IsNumberChar(key) || key == U'\b';
  if (key >= 0x20 || key == U'\b') {
    if (!editorEnabled_ || !numeric) {
      MessageBeep(MB_OK);
      key = 0;
      return;
    }
  }
  TCustomEdit::KeyPress(key);
}

void TSpinEdit::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
}

void TSpinEdit::CreateWnd() {
  TCustomEdit::CreateWnd();
  PlaceButton();
}

// The buttons stand where a scroll bar would: on the left right-to-left, as a combo box's.
TRect TSpinEdit::TextArea() const {
  TRect r = TCustomEdit::TextArea();
  if (UseRightToLeftScrollBar()) r.Left += button_->Width();
  else r.Right -= button_->Width();
  return r;
}

void TSpinEdit::PlaceButton() {
  const TRect client = ClientRect();
  const int left = UseRightToLeftScrollBar() ? client.Left : client.Right - button_->Width();
  button_->SetBounds(left, client.Top, button_->Width(), client.Height());
}

void TSpinEdit::SetBounds(int left, int top, int width, int height) {
  TCustomEdit::SetBounds(left, top, width, height);
  PlaceButton();
}

void TSpinEdit::Dispatch(TMessage& message) {
  TCustomEdit::Dispatch(message);
  if (message.Msg == CM_BIDIMODECHANGED) PlaceButton();
  // Leaving the box puts a number within the bounds back in it.
  if (message.Msg == WM_KILLFOCUS && Text() != std::to_string(CheckValue(Value()))) SetValue(Value());
}

const TClassInfo& TSpinButton::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSpinButton>("TSpinButton", TWinControl::StaticClass())
      .Declare("OnUpClick", &TSpinButton::OnUpClick, &TSpinButton::SetOnUpClick)
      .Declare("OnDownClick", &TSpinButton::OnDownClick, &TSpinButton::SetOnDownClick)
      .Publish("Align", "Anchors", "Constraints", "Ctl3D", "DragCursor", "DragMode", "Enabled",
               "ParentCtl3D", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
               "Visible", "OnDownClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
               "OnUpClick", "OnStartDrag")
      .Build();
  return info;
}

const TClassInfo& TSpinEdit::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSpinEdit>("TSpinEdit", TCustomEdit::StaticClass())
      .Declare("EditorEnabled", &TSpinEdit::EditorEnabled, &TSpinEdit::SetEditorEnabled).Default(true)
      .Declare("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement).Default(1)
      .Declare("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue)
      .Declare("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue)
      .Declare("Value", &TSpinEdit::Value, &TSpinEdit::SetValue)
      .Publish("Anchors", "AutoSelect", "AutoSize", "BiDiMode", "Color", "Constraints", "Ctl3D", "DragCursor",
               "DragMode", "Enabled", "EditorEnabled", "Font", "Increment", "MaxLength", "MaxValue",
               "MinValue", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
               "ReadOnly", "ShowHint", "TabOrder", "TabStop", "Value", "Visible", "OnChange",
               "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
               "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
               "OnStartDrag")
      .Build();
  return info;
}

void RegisterSpinClasses() { RegisterClasses({&TSpinButton::StaticClass(), &TSpinEdit::StaticClass()}); }
