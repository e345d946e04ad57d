#include "platform/vcl/stdctrls/ComboBox.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/core/TextCase.h"
#include "platform/core/Utf8.h"
#include "platform/user/Capture.h"
#include "platform/user/Input.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"

// The dropped list

TComboListBox::TComboListBox(TCustomComboBox& combo) : TCustomListBox(&combo), combo_(combo) {
  SetVisible(false);
  SetBorderStyle(bsNone);
  SetTabStop(false);
}

void TComboListBox::CreateParams(TCreateParams& params) {
  TCustomListBox::CreateParams(params);
  params.Style = (params.Style & ~DWORD{WS_CHILD}) | WS_POPUP | WS_BORDER;
  params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  params.WndParent = {};
}

void TComboListBox::Dispatch(TMessage& message) {
  if (message.Msg == WM_MOUSEACTIVATE) {
    message.Result = MA_NOACTIVATE;
    return;
  }
  TCustomListBox::Dispatch(message);
}

// A press away from the list closes it and goes nowhere else.
void TComboListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!ClientRect().Contains({x, y})) {
    combo_.CloseUp();
    return;
  }
  TCustomListBox::MouseDown(button, shift, x, y);
}

// The item under the pointer is the one a release picks.
void TComboListBox::MouseMove(TShiftState shift, int x, int y) {
  if (ClientRect().Contains({x, y})) {
    const int index = ItemAtPos({x, y}, true);
    if (index >= 0 && index != ItemIndex()) SetItemIndex(index);
  }
  TCustomListBox::MouseMove(shift, x, y);
}

// A release on an item picks it; a press or release away from the list closes it, except the
// release of the press that opened it.
void TComboListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomListBox::MouseUp(button, shift, x, y);
  if (!combo_.DroppedDown()) return;
  if (ClientRect().Contains({x, y})) {
    const int index = ItemAtPos({x, y}, true);
    if (index >= 0) combo_.Choose(index);
    return;
  }
  SetCapture(Handle());
}

// The edit part

TComboEdit::TComboEdit(TCustomComboBox& combo) : TCustomEdit(&combo), combo_(combo) {
  SetBorderStyle(bsNone);
  SetAutoSize(false);
  SetTabStop(false);
}

void TComboEdit::Dispatch(TMessage& message) {
  TCustomEdit::Dispatch(message);
  if (message.Msg == WM_KILLFOCUS) combo_.CloseUp();
}

const TWinControl& TComboEdit::ImeOwner() const { return combo_; }

void TComboEdit::KeyDown(WORD& key, TShiftState shift) {
  if (combo_.ComboKey(key, shift)) {
    key = 0;
    return;
  }
  TCustomEdit::KeyDown(key, shift);
}

// The box

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner), list_(new TComboListBox(*this)) {
  SetParentColor(false);
  SetControlStyle(ControlStyle() - TControlStyle{csClickEvents, csSetCaption});
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
  SetStyle(csDropDown);
}

// The parts go first: they call back into the box while they are taken down.
TCustomComboBox::~TCustomComboBox() {
  CloseUp();
  delete edit_;
  edit_ = nullptr;
  delete list_;
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
  if (style == style_ && (style != csDropDown || edit_)) return;
  const std::string text = GetText();
  style_ = style;
  if (style == csDropDown) {
    edit_ = new TComboEdit(*this);
    edit_->SetMaxLength(maxLength_);
    edit_->SetOnChange(TNotifyEvent(this, &TCustomComboBox::EditChanged));
    edit_->SetParent(this);
    PlaceEdit();
    settingText_ = true;
    edit_->SetText(text);
    settingText_ = false;
  } else if (edit_) {
    maxLength_ = edit_->MaxLength();
    delete edit_;
    edit_ = nullptr;
    ShowText();
  }
  AdjustHeight();
  Invalidate();
}

void TCustomComboBox::SetMaxLength(int value) {
  maxLength_ = std::max(0, value);
  if (edit_) edit_->SetMaxLength(maxLength_);
}

std::string TCustomComboBox::GetText() const {
  if (edit_) return edit_->Text();
  const int index = ItemIndex();
  return index >= 0 ? Items()->Strings(index) : std::string();
}

// The list-only style can only show one of its items.
void TCustomComboBox::SetTextBuffer(const std::string& text) {
  settingText_ = true;
  if (edit_) {
    edit_->SetText(text);
  } else {
    list_->SetItemIndex(static_cast<int>(list_->Perform(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), ToLParam(text.c_str()))));
  }
  settingText_ = false;
  Invalidate();
}

void TCustomComboBox::SetItemIndex(int index) {
  list_->SetItemIndex(index);
  ShowText();
}

// The chosen item goes into the edit, selected, or is painted in the box.
void TCustomComboBox::ShowText() {
  if (edit_) {
    const int index = ItemIndex();
    settingText_ = true;
    if (index >= 0) edit_->SetText(Items()->Strings(index));
    settingText_ = false;
    edit_->SelectAll();
  }
  Invalidate();
}

void TCustomComboBox::EditChanged(TObject*) {
  if (!settingText_) Change();
}

void TCustomComboBox::Change() {
  if (onChange_.Assigned()) onChange_(this);
}

void TCustomComboBox::DropDown() {
  if (onDropDown_.Assigned()) onDropDown_(this);
}

void TCustomComboBox::Choose(int index) {
  const bool changed = index != droppedIndex_;
  droppedIndex_ = index;
  CloseUp();
  SetItemIndex(index);
  if (changed) {
    Change();
    Click();
  }
}

// Dropping down and closing up

void TCustomComboBox::SetDroppedDown(bool value) {
  if (value == droppedDown_) return;
  if (!value) return CloseUp();
  DropDown();
  list_->SetFont(Font());
  const int rows = std::clamp(Items()->Count(), 1, dropDownCount_);
  const int height = rows * list_->ItemHeight() + 2 * GetSystemMetrics(SM_CYBORDER);
  const TRect window = WindowRect(Handle());
  TPoint below{window.Left, window.Bottom};
  // Above the box when the screen has no room below it.
  if (below.Y + height > ScreenSize().cy) below.Y = window.Top - height;
  droppedIndex_ = ItemIndex();
  list_->SetBounds(below.X, below.Y, Width(), height);
  list_->SetItemIndex(droppedIndex_);
  SetWindowPos(list_->Handle(), HWND_TOPMOST, below.X, below.Y, Width(), height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  droppedDown_ = true;
  SetCapture(list_->Handle());
  Invalidate();
}

// What the pointer went over without a choice is forgotten.
void TCustomComboBox::CloseUp() {
  if (!droppedDown_) return;
  droppedDown_ = false;
  list_->SetItemIndex(droppedIndex_);
  if (list_->HandleAllocated()) {
    if (GetCapture() == list_->Handle()) ReleaseCapture();
    SetWindowPos(list_->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Invalidate();
}

// Keys

bool TCustomComboBox::ComboKey(WORD key, TShiftState shift) {
  const bool alt = shift.Contains(ssAlt);
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
    SetDroppedDown(!droppedDown_);
    return true;
  }
  if (droppedDown_ && key == VK_RETURN) {
    Choose(ItemIndex());
    return true;
  }
  if (droppedDown_ && key == VK_ESCAPE) {
    CloseUp();
    return true;
  }
  const int count = Items()->Count();
  int target;
  switch (key) {
    case VK_UP: target = ItemIndex() - 1; break;
    case VK_DOWN: target = ItemIndex() + 1; break;
    case VK_PRIOR: target = ItemIndex() - (dropDownCount_ - 1); break;
    case VK_NEXT: target = ItemIndex() + (dropDownCount_ - 1); break;
    case VK_HOME: case VK_END:
      if (edit_) return false;  // the edit's own
      target = key == VK_HOME ? 0 : count - 1;
      break;
    default: return false;
  }
  if (count == 0) return true;
  target = std::clamp(target, 0, count - 1);
  if (target != ItemIndex()) {
    SetItemIndex(target);
    droppedIndex_ = target;
    Change();
    Click();
  }
  return true;
}

void TCustomComboBox::KeyDown(WORD& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  if (key != 0 && ComboKey(key, shift)) key = 0;
}

// Letters choose the next item that starts with them; nothing is typed.
void TCustomComboBox::KeyPress(char32_t& key) {
  TWinControl::KeyPress(key);
  if (key < 0x20 || edit_) return;
  std::string prefix;
  AppendUtf8(prefix, key);
  const LRESULT found = list_->Perform(LB_FINDSTRING, static_cast<WPARAM>(ItemIndex()), ToLParam(prefix.c_str()));
  key = 0;
  if (found == LB_ERR || found == ItemIndex()) return;
  SetItemIndex(static_cast<int>(found));
  Change();
  Click();
}

void TCustomComboBox::SetFocus() {
  if (edit_) {
    if (!CanFocus()) TWinControl::SetFocus();  // raises the same error
    edit_->SetFocus();
    return;
  }
  TWinControl::SetFocus();
}

void TCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    if (CanFocus() && !Focused() && !(edit_ && edit_->Focused())) SetFocus();
    if (!edit_ || ButtonRect().Contains({x, y})) SetDroppedDown(!droppedDown_);
  }
  TWinControl::MouseDown(button, shift, x, y);
}

// The window

void TCustomComboBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  AddBorderStyle(params, bsSingle, Ctl3D());
  params.Style |= WS_CLIPCHILDREN;
}

// The button stands where a right-to-left control has its scroll bar.
TRect TCustomComboBox::ButtonRect() const {
  const TRect client = ClientRect();
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  if (UseRightToLeftScrollBar()) return {client.Left, client.Top, client.Left + width, client.Bottom};
  return {client.Right - width, client.Top, client.Right, client.Bottom};
}

TRect TCustomComboBox::TextRect() const {
  const TRect client = ClientRect();
  const TRect button = ButtonRect();
  return UseRightToLeftScrollBar() ? TRect{button.Right + 1, client.Top + 1, client.Right - 1, client.Bottom - 1}
                                   : TRect{client.Left + 1, client.Top + 1, button.Left - 1, client.Bottom - 1};
}

void TCustomComboBox::PlaceEdit() {
  if (edit_) edit_->SetBoundsRect(TextRect());
}

// As high as an edit with the same font.
void TCustomComboBox::AdjustHeight() {
  if (ComponentState().Contains(csLoading)) return;
  TWinControl::SetBounds(Left(), Top(), Width(), Font()->Handle().Metrics().tmHeight + 8);
  PlaceEdit();
}

void TCustomComboBox::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  PlaceEdit();
}

void TCustomComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED:
      TWinControl::Dispatch(message);
      if (edit_) edit_->SetFont(Font());
      AdjustHeight();
      return;
    case WM_WINDOWPOSCHANGED:
      TWinControl::Dispatch(message);
      PlaceEdit();
      return;
    case CM_BIDIMODECHANGED:
      TWinControl::Dispatch(message);
      list_->SetBiDiMode(BiDiMode());
      PlaceEdit();
      return;
    case WM_SETFOCUS:
      TWinControl::Dispatch(message);
      if (edit_) edit_->SetFocus();
      Invalidate();
      return;
    case WM_KILLFOCUS:
      TWinControl::Dispatch(message);
      if (!edit_) CloseUp();
      Invalidate();
      return;
    case CM_ENABLEDCHANGED:
      TWinControl::Dispatch(message);
      Invalidate();
      return;
    case WM_CANCELMODE:
      CloseUp();
      TWinControl::Dispatch(message);
      return;
    default: TWinControl::Dispatch(message);
  }
}

void TCustomComboBox::PaintWindow(HDC dc) {
  const TRect client = ClientRect();
  dc->FillRect(client, ::Brush(Color()));
  TRect button = ButtonRect();
  unsigned look = DFCS_SCROLLCOMBOBOX;
  if (droppedDown_) look |= DFCS_PUSHED;
  if (!Enabled()) look |= DFCS_INACTIVE;
  dc->DrawFrameControl(button, DFC_SCROLL, look);
  if (edit_) return;
  // The list-only box shows its item, highlighted while it has the focus.
  const TRect text = TextRect();
  const bool focused = Focused() && !droppedDown_;
  if (focused) dc->FillRect(text, ::Brush(clHighlight));
  dc->SelectObject(Font()->Handle());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(!Enabled() ? clGrayText : focused ? clHighlightText : Font()->Color());
  const int margin = 2;  // on the side the text is set against
  TRect inside = UseRightToLeftAlignment() ? TRect{text.Left, text.Top, text.Right - margin, text.Bottom}
                                           : TRect{text.Left + margin, text.Top, text.Right, text.Bottom};
  dc->DrawText(GetText(), inside, DrawTextBiDiModeFlags(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX));
  if (focused) dc->DrawFocusRect(text);
}

// Form files

const TEnumInfo& EnumInfo(TComboBoxStyle) {
  static const TEnumInfo info("TComboBoxStyle", {"csDropDown", "csDropDownList"});
  return info;
}

const TClassInfo& TComboListBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TComboListBox>("TComboListBox", TCustomListBox::StaticClass()).Build();
  return info;
}

const TClassInfo& TComboEdit::StaticClass() {
  static const TClassInfo info = TClassBuilder<TComboEdit>("TComboEdit", TCustomEdit::StaticClass()).Build();
  return info;
}

const TClassInfo& TCustomComboBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCustomComboBox>("TCustomComboBox", TWinControl::StaticClass())
      .Redeclare("ParentColor").Default(false)
      .Redeclare("TabStop").Default(true)
      .Declare("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle).Default(csDropDown)
      .Declare("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount).Default(8)
      .Declare("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength)
      .Declare("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted)
      .Declare("Items", &TCustomComboBox::Items, &TCustomComboBox::SetItems).Stored(&TCustomComboBox::StoresItems)
      .Declare("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex).Default(-1)
        .Stored(&TCustomComboBox::StoresItems)
      .Declare("Text", &TCustomComboBox::Text, &TCustomComboBox::SetText).Stored(&TCustomComboBox::StoresItems)
      .Declare("OnChange", &TCustomComboBox::OnChange, &TCustomComboBox::SetOnChange)
      .Declare("OnDropDown", &TCustomComboBox::OnDropDown, &TCustomComboBox::SetOnDropDown)
      .Build();
  return info;
}

const TClassInfo& TComboBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TComboBox>("TComboBox", TCustomComboBox::StaticClass())
      .Publish("Style", "Anchors", "BiDiMode", "Color", "Constraints", "Ctl3D", "DragCursor", "DragKind",
               "DragMode", "DropDownCount", "Enabled", "Font", "ImeMode", "ImeName", "MaxLength", "ParentBiDiMode", "ParentColor",
               "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Sorted", "TabOrder",
               "TabStop", "Visible", "OnChange", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop",
               "OnDragOver", "OnDropDown", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
               "OnKeyPress", "OnKeyUp", "OnStartDock", "OnStartDrag", "Items", "ItemIndex", "Text")
      .Build();
  return info;
}

void RegisterComboBoxClasses() { RegisterClasses({&TCustomComboBox::StaticClass(), &TComboBox::StaticClass()}); }
