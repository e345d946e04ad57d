#include "platform/design/PropertyGrid.h"

#include <algorithm>

#include "platform/backend/VirtualKeys.h"
#include "platform/core/TextCase.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/ScrollBar.h"
#include "platform/vcl/controls/Frame3D.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/ListBox.h"

// The value cell's edit box: it keeps Enter and Esc for itself, and the arrow keys move the
// grid's selection.
class TInplaceEdit : public TEdit {
public:
  explicit TInplaceEdit(TPropertyGrid& grid) : TEdit(&grid), grid_(grid) {
    SetControlStyle(ControlStyle() + TControlStyle{csDoubleClicks});
  }

protected:
  LRESULT DialogCode() const override { return TEdit::DialogCode() | DLGC_WANTALLKEYS; }
  void KeyDown(WORD& key, TShiftState shift) override {
    if (key == VK_RETURN) {
      key = 0;
      grid_.Commit(Text());
    } else if (key == VK_ESCAPE) {
      key = 0;
      grid_.Revert();
    } else if ((key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT) && !shift.Contains(ssAlt)) {
      WORD gridKey = key;
      key = 0;
      if (Modified() && !grid_.Commit(Text())) return;
      grid_.KeyDown(gridKey, shift);
    } else if (key == VK_DOWN) {
      key = 0;
      grid_.DropDown();
    } else {
      TEdit::KeyDown(key, shift);
    }
  }

  void Change() override {
    TEdit::Change();
    if (Modified()) grid_.Typed(Text());
  }

  // The first click of a double click on a row not yet selected went to the grid, which put
  // this box under the second.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    const bool second = shift.Contains(ssDouble) || grid_.TakeFirstClick(GetMessageTime());
    if (button == mbLeft && second && grid_.selected_ >= 0 && grid_.DoubleClickValue()) return;
    TEdit::MouseDown(button, shift, x, y);
  }

private:
  TPropertyGrid& grid_;
};

// The list a value-list row drops down: a click or Enter chooses; Esc, or the focus going
// anywhere else, closes it.
class TDropDownList : public TListBox {
public:
  explicit TDropDownList(TPropertyGrid& grid) : TListBox(&grid), grid_(grid) {}
  void Dispatch(TMessage& message) override {
    TListBox::Dispatch(message);
    if (message.Msg == WM_KILLFOCUS) Hide();
  }

protected:
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
    TListBox::MouseUp(button, shift, x, y);
    if (button == mbLeft && ItemAtPos({x, y}, true) >= 0) grid_.ListChosen();
  }
  LRESULT DialogCode() const override { return TListBox::DialogCode() | DLGC_WANTALLKEYS; }
  void KeyDown(WORD& key, TShiftState shift) override {
    if (key == VK_RETURN) {
      key = 0;
      grid_.ListChosen();
    } else if (key == VK_ESCAPE) {
      key = 0;
      grid_.CloseList();
    } else {
      TListBox::KeyDown(key, shift);
    }
  }

private:
  TPropertyGrid& grid_;
};

namespace {

constexpr int kButtonWidth = 16;
constexpr int kIndent = 11;

std::string Key(const std::string& path) { return UpperCase(path); }

// The properties the objects have in common, events or the others, by name.
std::vector<const TPropInfo*> CommonProperties(const std::vector<TObject*>& objects, bool events) {
  std::vector<const TPropInfo*> common;
  for (const TPropInfo* prop : objects.front()->ClassType().Properties()) {
    if ((prop->Kind == TTypeKind::Method) != events) continue;
    const bool shared = std::all_of(objects.begin() + 1, objects.end(), [prop](const TObject* o) {
      const TPropInfo* other = o->ClassType().FindProperty(prop->Name);
      return other && other->Kind == prop->Kind;
    });
    if (shared) common.push_back(prop);
  }
  std::stable_sort(common.begin(), common.end(),
                   [](const TPropInfo* a, const TPropInfo* b) { return CompareText(a->Name, b->Name) < 0; });
  return common;
}

}  // namespace

TPropertyGrid::TPropertyGrid(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csDoubleClicks, csOpaque} - TControlStyle{csAcceptsControls});
  SetTabStop(true);
  SetColor(clBtnFace);
  edit_ = new TInplaceEdit(*this);
  edit_->SetBorderStyle(bsNone);
  edit_->SetAutoSize(false);
  edit_->SetVisible(false);
  edit_->SetParent(this);
  list_ = new TDropDownList(*this);
  list_->SetVisible(false);
  list_->SetParent(this);
}

TPropertyGrid::~TPropertyGrid() = default;

void TPropertyGrid::SetObjects(std::vector<TObject*> objects, bool events) {
  objects_ = std::move(objects);
  events_ = events;
  beforeTyping_.reset();
  selected_ = -1;
  topRow_ = 0;
  BuildRows();
}

void TPropertyGrid::Refresh() {
  const std::string selectedPath = selected_ >= 0 ? rows_[static_cast<std::size_t>(selected_)].path : std::string();
  BuildRows();
  selected_ = selectedPath.empty() ? -1 : RowOf(selectedPath);
  PlaceEditor();
}

void TPropertyGrid::BuildRows() {
  rows_.clear();
  list_->Hide();
  if (!objects_.empty()) {
    std::vector<std::unique_ptr<TPropertyEditor>> editors;
    for (const TPropInfo* prop : CommonProperties(objects_, events_)) editors.push_back(GetPropertyEditor(objects_, *prop));
    AddRows(std::move(editors), "", 0);
  }
  if (selected_ >= RowCount()) selected_ = -1;
  topRow_ = std::clamp(topRow_, 0, std::max(0, RowCount() - VisibleRows()));
  UpdateScrollBar();
  PlaceEditor();
  Invalidate();
}

void TPropertyGrid::AddRows(std::vector<std::unique_ptr<TPropertyEditor>> editors, const std::string& prefix, int level) {
  for (auto& editor : editors) {
    if (objects_.size() > 1 && !editor->GetAttributes().Contains(paMultiSelect)) continue;
    const std::string path = prefix + editor->GetName();
    const bool open = editor->GetAttributes().Contains(paSubProperties) && expanded_.count(Key(path));
    TPropertyEditor& added = *editor;
    rows_.push_back({std::move(editor), path, level});
    if (open) AddRows(added.GetProperties(), path + ".", level + 1);
  }
}

int TPropertyGrid::RowOf(const std::string& path) const {
  for (int i = 0; i < RowCount(); ++i)
    if (SameText(rows_[static_cast<std::size_t>(i)].path, path)) return i;
  return -1;
}

std::string TPropertyGrid::RowValue(int row) const {
  const TPropertyEditor& editor = RowEditor(row);
  return editor.AllEqual() ? editor.GetValue() : std::string();
}

bool TPropertyGrid::Editable(int row) const {
  const TPropertyAttributes attributes = RowEditor(row).GetAttributes();
  return !attributes.Contains(paReadOnly) || attributes.Contains(paSubProperties) || attributes.Contains(paDialog) ||
         attributes.Contains(paValueList);
}

bool TPropertyGrid::Expandable(int row) const { return RowEditor(row).GetAttributes().Contains(paSubProperties); }

bool TPropertyGrid::Expanded(int row) const { return expanded_.count(Key(RowPath(row))) > 0; }

void TPropertyGrid::ToggleExpanded(int row) {
  const std::string key = Key(RowPath(row));
  if (!expanded_.erase(key)) expanded_.insert(key);
  Refresh();
}

TRect TPropertyGrid::RowRect(int row) const {
  const int top = (row - topRow_) * rowHeight_;
  return {0, top, ClientWidth(), top + rowHeight_};
}

TRect TPropertyGrid::ValueRect(int row) const {
  TRect r = RowRect(row);
  r.Left = splitter_ + 1;
  return r;
}

TRect TPropertyGrid::ExpandBoxRect(int row) const {
  const TRect r = RowRect(row);
  const int left = 2 + rows_[static_cast<std::size_t>(row)].level * kIndent;
  const int top = r.Top + (rowHeight_ - 9) / 2;
  return {left, top, left + 9, top + 9};
}

TRect TPropertyGrid::DialogButtonRect() const {
  if (selected_ < 0 || !RowEditor(selected_).GetAttributes().Contains(paDialog)) return {};
  const TRect r = ValueRect(selected_);
  return {r.Right - kButtonWidth, r.Top, r.Right, r.Bottom};
}

TRect TPropertyGrid::ListButtonRect() const {
  if (selected_ < 0 || !RowEditor(selected_).GetAttributes().Contains(paValueList)) return {};
  const TRect dialog = DialogButtonRect();
  const int right = dialog.IsEmpty() ? ValueRect(selected_).Right : dialog.Left;
  const TRect r = ValueRect(selected_);
  return {right - kButtonWidth, r.Top, right, r.Bottom};
}

int TPropertyGrid::RowAt(int y) const {
  const int row = topRow_ + y / rowHeight_;
  return y >= 0 && row < RowCount() ? row : -1;
}

void TPropertyGrid::SelectRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  if (row != selected_) beforeTyping_.reset();
  selected_ = row;
  list_->Hide();
  if (row < topRow_) ScrollTo(row);
  if (row >= topRow_ + VisibleRows()) ScrollTo(row - VisibleRows() + 1);
  PlaceEditor();
  Invalidate();
}

int TPropertyGrid::VisibleRows() const { return std::max(1, ClientHeight() / rowHeight_); }

void TPropertyGrid::ScrollTo(int topRow) {
  topRow = std::clamp(topRow, 0, std::max(0, RowCount() - VisibleRows()));
  if (topRow == topRow_) return;
  topRow_ = topRow;
  list_->Hide();
  UpdateScrollBar();
  PlaceEditor(false);
  Invalidate();
}

// The bar shows while there are more rows than fit.
void TPropertyGrid::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = std::max(0, RowCount() - 1);
  info.nPage = static_cast<UINT>(VisibleRows());
  info.nPos = topRow_;
  SetScrollInfo(Handle(), SB_VERT, info, true);
}

void TPropertyGrid::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEWHEEL:
      ScrollTo(topRow_ - GET_WHEEL_DELTA_WPARAM(message.WParam) / 120 * 3);
      return;
    case WM_VSCROLL:
      switch (LOWORD(message.WParam)) {
        case SB_LINEUP: ScrollTo(topRow_ - 1); break;
        case SB_LINEDOWN: ScrollTo(topRow_ + 1); break;
        case SB_PAGEUP: ScrollTo(topRow_ - VisibleRows()); break;
        case SB_PAGEDOWN: ScrollTo(topRow_ + VisibleRows()); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: ScrollTo(static_cast<std::int16_t>(HIWORD(message.WParam))); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(RowCount()); break;
        default: break;
      }
      return;
    default: TCustomControl::Dispatch(message);
  }
}

void TPropertyGrid::PlaceEditor(bool reload) {
  const bool inView = selected_ >= topRow_ && RowRect(selected_).Bottom <= ClientHeight();
  if (selected_ < 0 || !inView || RowEditor(selected_).GetAttributes().Contains(paReadOnly)) {
    edit_->Hide();
    return;
  }
  TRect r = ValueRect(selected_);
  if (!ListButtonRect().IsEmpty()) r.Right -= kButtonWidth;
  if (!DialogButtonRect().IsEmpty()) r.Right -= kButtonWidth;
  r.Left += 1;
  r.Top += 1;
  edit_->SetBoundsRect(r);
  if (reload && !typing_) {
    edit_->SetText(RowValue(selected_));
    edit_->SelectAll();
  }
  edit_->Show();
  if (Focused() || edit_->Focused() || list_->Focused()) edit_->SetFocus();
}

void TPropertyGrid::Resize() {
  TCustomControl::Resize();
  if (splitterMoved_) splitter_ = std::clamp(splitter_, 20, std::max(20, ClientWidth() - 20));
  else splitter_ = std::max(40, ClientWidth() * 9 / 20);
  topRow_ = std::clamp(topRow_, 0, std::max(0, RowCount() - VisibleRows()));
  UpdateScrollBar();
  PlaceEditor(false);
  Invalidate();
}

bool TPropertyGrid::Change(const std::function<void()>& change) {
  if (OnBeforeChange) OnBeforeChange();
  bool done = true;
  std::string error;
  try {
    change();
  } catch (const Exception& e) {
    done = false;
    error = e.Message();
  }
  // The hooks may rebuild what the rows show (an undo step taken, the designer's handles).
  if (OnChanged) OnChanged();
  Refresh();
  if (!done) {
    if (OnError) OnError(error);
    Revert();
  }
  return done;
}

bool TPropertyGrid::Commit(const std::string& text) {
  if (selected_ < 0) return false;
  beforeTyping_.reset();
  TPropertyEditor& editor = RowEditor(selected_);
  if (editor.AllEqual() && editor.GetValue() == text) return true;
  return Change([&] { editor.SetValue(text); });
}

void TPropertyGrid::Revert() {
  if (selected_ < 0) return;
  if (beforeTyping_) {
    const std::vector<TPropValue> values = std::move(*beforeTyping_);
    beforeTyping_.reset();
    try {
      RowEditor(selected_).RestoreValues(values);
    } catch (const Exception&) {
      // The values were the property's own a moment ago.
    }
    if (OnChanged) OnChanged();
    Refresh();
  }
  edit_->SetText(RowValue(selected_));
  edit_->SelectAll();
}

void TPropertyGrid::Typed(const std::string& text) {
  if (selected_ < 0 || !RowEditor(selected_).GetAttributes().Contains(paAutoUpdate)) return;
  if (!beforeTyping_) {
    beforeTyping_ = RowEditor(selected_).SavedValues();
    // The typing is one step to undo, however many keys it takes.
    if (OnBeforeChange) OnBeforeChange();
  }
  try {
    RowEditor(selected_).SetValue(text);
  } catch (const Exception&) {
    return;  // a text the property refuses is reported when it is committed
  }
  typing_ = true;
  if (OnChanged) OnChanged();
  Refresh();
  typing_ = false;
}

void TPropertyGrid::CycleValue() {
  const std::vector<std::string> values = RowEditor(selected_).GetValues();
  if (values.empty()) return;
  auto it = std::find_if(values.begin(), values.end(), [&](const std::string& v) { return SameText(v, RowValue(selected_)); });
  const std::string next = it == values.end() || it + 1 == values.end() ? values.front() : *(it + 1);
  Commit(next);
}

void TPropertyGrid::DropDown() {
  if (selected_ < 0) return;
  TPropertyEditor& editor = RowEditor(selected_);
  std::vector<std::string> values = editor.GetValues();
  if (values.empty()) return;
  if (editor.GetAttributes().Contains(paSortList))
    std::stable_sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  list_->Items()->Clear();
  for (const std::string& v : values) list_->Items()->Add(v);
  list_->SetItemIndex(list_->Items()->IndexOf(RowValue(selected_)));
  const TRect value = ValueRect(selected_);
  const int height = std::min(8, static_cast<int>(values.size())) * list_->ItemHeight() + 4;
  // Above the row when there is no room for it below.
  const bool above = value.Bottom + height > ClientHeight() && value.Top - height >= 0;
  list_->SetBounds(value.Left, above ? value.Top - height : value.Bottom, value.Width(), height);
  list_->Show();
  list_->BringToFront();
  list_->SetFocus();
}

void TPropertyGrid::ListChosen() {
  const int index = list_->ItemIndex();
  if (index < 0) return;
  const std::string value = list_->Items()->Strings(index);
  CloseList();
  Commit(value);
}

TListBox& TPropertyGrid::DropDownList() const { return *list_; }

void TPropertyGrid::CloseList() {
  list_->Hide();
  if (edit_->Visible()) edit_->SetFocus();
  else SetFocus();
}

bool TPropertyGrid::TakeFirstClick(DWORD time) {
  const bool recent = firstClick_ && time - *firstClick_ <= GetDoubleClickTime();
  firstClick_.reset();
  return recent;
}

void TPropertyGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  firstClick_.reset();
  if (button != mbLeft) return;
  const bool listWasOpen = list_->Visible();
  SetFocus();
  if (ListButtonRect().Contains({x, y})) {
    // A second click on the button closes the list the first dropped down.
    if (!listWasOpen) DropDown();
    return;
  }
  if (OnSplitter(x) && RowAt(y) >= 0) {
    draggingSplitter_ = true;
    return;
  }
  if (DialogButtonRect().Contains({x, y})) {
    TPropertyEditor& editor = RowEditor(selected_);
    Change([&] { editor.Edit(); });
    return;
  }
  const int row = RowAt(y);
  if (row < 0) return;
  // Leaving a row keeps what was typed in it, unless the property refuses it.
  if (row != selected_ && edit_->Visible() && edit_->Modified() && !Commit(edit_->Text())) return;
  if (Expandable(row) && (ExpandBoxRect(row).Contains({x, y}) || (shift.Contains(ssDouble) && x < splitter_))) {
    SelectRow(row);
    ToggleExpanded(row);
    return;
  }
  SelectRow(row);
  if (shift.Contains(ssDouble) && x > splitter_)
    DoubleClickValue();
  else if (x > splitter_)
    firstClick_ = GetMessageTime();
}

void TPropertyGrid::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  if (!draggingSplitter_) {
    SetCursor(OnSplitter(x) && RowAt(y) >= 0 ? crSizeWE : crDefault);
    return;
  }
  splitter_ = std::clamp(x, 20, std::max(20, ClientWidth() - 20));
  splitterMoved_ = true;
  list_->Hide();
  PlaceEditor(false);
  Invalidate();
}

void TPropertyGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseUp(button, shift, x, y);
  if (button == mbLeft) draggingSplitter_ = false;
}

bool TPropertyGrid::DoubleClickValue() {
  TPropertyEditor& editor = RowEditor(selected_);
  if (editor.GetAttributes().Contains(paDialog))
    Change([&] { editor.Edit(); });
  else if (editor.GetAttributes().Contains(paValueList))
    CycleValue();
  else
    return false;
  return true;
}

void TPropertyGrid::KeyDown(WORD& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  const int last = RowCount() - 1;
  switch (key) {
    case VK_UP: SelectRow(std::max(0, selected_ - 1)); break;
    case VK_DOWN: SelectRow(std::min(last, selected_ + 1)); break;
    case VK_PRIOR: SelectRow(std::max(0, selected_ - VisibleRows())); break;
    case VK_NEXT: SelectRow(std::min(last, selected_ + VisibleRows())); break;
    case VK_HOME: SelectRow(0); break;
    case VK_END: SelectRow(last); break;
    default: break;
  }
  if (key == VK_RETURN && selected_ >= 0 && RowEditor(selected_).GetAttributes().Contains(paDialog))
    Change([&] { RowEditor(selected_).Edit(); });
}

void TPropertyGrid::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect(ClientRect());
  canvas.Font()->Assign(Font());
  for (int row = topRow_; row < RowCount(); ++row) {
    const TRect r = RowRect(row);
    if (r.Top >= ClientHeight()) break;
    const TRow& entry = rows_[static_cast<std::size_t>(row)];
    canvas.Pen()->SetColor(clBtnShadow);
    canvas.MoveTo(0, r.Bottom - 1);
    canvas.LineTo(r.Right, r.Bottom - 1);
    canvas.MoveTo(splitter_, r.Top);
    canvas.LineTo(splitter_, r.Bottom);
    if (row == selected_) {
      TRect frame{0, r.Top, splitter_, r.Bottom};
      Frame3D(canvas, frame, clBtnShadow, clBtnHighlight, 1);
    }
    if (Expandable(row)) {
      const TRect box = ExpandBoxRect(row);
      canvas.Pen()->SetColor(clBtnShadow);
      canvas.Brush()->SetColor(clWindow);
      canvas.Rectangle(box);
      canvas.Pen()->SetColor(clBtnText);
      const int midY = box.Top + 4, midX = box.Left + 4;
      canvas.MoveTo(box.Left + 2, midY);
      canvas.LineTo(box.Right - 2, midY);
      if (!Expanded(row)) {
        canvas.MoveTo(midX, box.Top + 2);
        canvas.LineTo(midX, box.Bottom - 2);
      }
    }
    canvas.Brush()->SetColor(clBtnFace);
    canvas.Font()->SetColor(clBtnText);
    const int nameLeft = 2 + entry.level * kIndent + kIndent + 2;
    canvas.TextRect({nameLeft, r.Top, splitter_, r.Bottom - 1}, nameLeft, r.Top + 1, entry.editor->GetName());
    canvas.Font()->SetColor(Editable(row) ? clNavy : clGrayText);
    TRect value = ValueRect(row);
    value.Bottom -= 1;
    entry.editor->PaintValue(canvas, value);
  }
  PaintButton(canvas, ListButtonRect(), false);
  PaintButton(canvas, DialogButtonRect(), true);
}

void TPropertyGrid::PaintButton(TCanvas& canvas, const TRect& button, bool ellipsis) {
  if (button.IsEmpty()) return;
  TRect face = button;
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect(face);
  Frame3D(canvas, face, clBtnHighlight, cl3DDkShadow, 1);
  canvas.Font()->SetColor(clBtnText);
  if (ellipsis) {
    canvas.TextRect(face, face.Left + 2, face.Top, "...");
    return;
  }
  // A small arrow pointing down.
  const int midX = (face.Left + face.Right) / 2, top = (face.Top + face.Bottom) / 2 - 2;
  canvas.Pen()->SetColor(clBtnText);
  for (int i = 0; i < 3; ++i) {
    canvas.MoveTo(midX - 2 + i, top + i);
    canvas.LineTo(midX + 3 - i, top + i);
  }
}
