// The list box's state behind its list messages, and Items, which speaks only those messages.

#include "platform/vcl/stdctrls/ListBox.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/core/ListIndex.h"
#include "platform/core/TextCase.h"
#include "platform/user/ScrollBar.h"

namespace {

// The items of a list box as a string list: every call is a list message to the control.
class TListBoxStrings : public TStrings {
public:
  explicit TListBoxStrings(TCustomListBox& box) : box_(box) {}

  int Count() const override { return static_cast<int>(Send(LB_GETCOUNT)); }

  std::string Strings(int index) const override {
    const LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length == LB_ERR) ListIndexError(index);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Send(LB_GETTEXT, static_cast<WPARAM>(index), ToLParam(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
  }

  // Replaced by deleting and inserting, keeping the object and the selected item.
  void SetStrings(int index, const std::string& s) override {
    TObject* object = Objects(index);
    const int selected = box_.ItemIndex();
    Delete(index);
    InsertObject(index, s, object);
    box_.SetItemIndex(selected);
  }

  TObject* Objects(int index) const override {
    CheckListIndex(index, Count());
    return reinterpret_cast<TObject*>(Send(LB_GETITEMDATA, static_cast<WPARAM>(index)));
  }

  void SetObjects(int index, TObject* object) override {
    CheckListIndex(index, Count());
    Send(LB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(object));
  }

  int Add(const std::string& s) override { return static_cast<int>(Send(LB_ADDSTRING, 0, ToLParam(s.c_str()))); }

  void Insert(int index, const std::string& s) override {
    if (Send(LB_INSERTSTRING, static_cast<WPARAM>(index), ToLParam(s.c_str())) < 0) ListIndexError(index);
  }

  void Delete(int index) override {
    if (Send(LB_DELETESTRING, static_cast<WPARAM>(index)) == LB_ERR) ListIndexError(index);
  }

  void Clear() override { Send(LB_RESETCONTENT); }

protected:
  void SetUpdateState(bool updating) override { Send(WM_SETREDRAW, updating ? 0 : 1); }

private:
  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const { return box_.Perform(msg, wParam, lParam); }

  TCustomListBox& box_;
};

// List messages carry an index as a signed number in wParam.
int IndexParam(WPARAM w) { return static_cast<int>(static_cast<std::intptr_t>(w)); }

}  // namespace

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TListBoxStrings>(*this)) {
  canvas_.SetControl(this);
  SetParentColor(false);
  SetControlStyle(ControlStyle() - TControlStyle{csClickEvents});
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
}

TCustomListBox::~TCustomListBox() { canvas_.SetControl(nullptr); }

// Properties

int TCustomListBox::ItemIndex() const {
  return static_cast<int>(Query(multiSelect_ ? LB_GETCARETINDEX : LB_GETCURSEL));
}

void TCustomListBox::SetItemIndex(int index) {
  if (multiSelect_) Perform(LB_SETCARETINDEX, static_cast<WPARAM>(index));
  else Perform(LB_SETCURSEL, static_cast<WPARAM>(index));
}

bool TCustomListBox::Selected(int index) const {
  const LRESULT r = Query(LB_GETSEL, static_cast<WPARAM>(index));
  if (r == LB_ERR) ListIndexError(index);
  return r != 0;
}

void TCustomListBox::SetSelected(int index, bool selected) {
  CheckListIndex(index, ItemCount());
  if (multiSelect_) {
    Perform(LB_SETSEL, selected ? 1 : 0, index);
  } else if (selected) {
    Perform(LB_SETCURSEL, static_cast<WPARAM>(index));
  } else if (ItemIndex() == index) {
    Perform(LB_SETCURSEL, static_cast<WPARAM>(-1));
  }
}

int TCustomListBox::SelCount() const { return static_cast<int>(Query(LB_GETSELCOUNT)); }

int TCustomListBox::TopIndex() const { return static_cast<int>(Query(LB_GETTOPINDEX)); }

void TCustomListBox::SetTopIndex(int index) { Perform(LB_SETTOPINDEX, static_cast<WPARAM>(index)); }

int TCustomListBox::ItemHeight() const {
  if (style_ == lbStandard) return static_cast<int>(Query(LB_GETITEMHEIGHT));
  return itemHeight_;
}

void TCustomListBox::SetItemHeight(int height) {
  if (height <= 0 || height > 255) return;
  itemHeight_ = height;
  if (style_ != lbStandard) Perform(LB_SETITEMHEIGHT, 0, height);
}

void TCustomListBox::SetStyle(TListBoxStyle style) {
  if (style == style_) return;
  style_ = style;
  itemHeightSet_ = style != lbStandard;
  for (int i = 0; i < ItemCount(); ++i) {
    Item& item = list_[static_cast<std::size_t>(i)];
    item.height = itemHeight_;
    if (Variable()) MeasureItem(i, item.height);
  }
  RecreateWnd();
}

void TCustomListBox::SetMultiSelect(bool value) {
  if (value == multiSelect_) return;
  multiSelect_ = value;
  // Going to a single selection keeps the focused item only if it was selected.
  for (int i = 0; i < ItemCount(); ++i) {
    Item& item = list_[static_cast<std::size_t>(i)];
    item.selected = item.selected && !value && i == caret_;
  }
  anchor_ = caret_;
  Invalidate();
}

void TCustomListBox::SetExtendedSelect(bool value) { extendedSelect_ = value; }

void TCustomListBox::SetSorted(bool value) {
  if (value == sorted_) return;
  sorted_ = value;
  if (sorted_) SortItems();
}

void TCustomListBox::SetColumns(int value) {
  value = std::max(0, value);
  if (value == columns_) return;
  columns_ = value;
  topIndex_ = 0;
  scrollX_ = 0;
  UpdateScrollBars();
  Invalidate();
}

void TCustomListBox::SetIntegralHeight(bool value) {
  if (value == integralHeight_) return;
  integralHeight_ = value;
  ApplyIntegralHeight();
}

void TCustomListBox::SetTabWidth(int value) {
  tabWidth_ = std::max(0, value);
  Invalidate();
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  RecreateWnd();
}

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
  const LRESULT r = Query(LB_ITEMFROMPOINT, 0, PointToLParam(pos));
  if (ItemCount() > 0 && HIWORD(static_cast<std::uintptr_t>(r)) == 0) return LOWORD(static_cast<std::uintptr_t>(r));
  return existing ? -1 : ItemCount();
}

TRect TCustomListBox::ItemRect(int index) const {
  if (index < 0 || index > ItemCount()) ListIndexError(index);
  return ItemRectOf(index);
}

// The window

void TCustomListBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  AddBorderStyle(params, borderStyle_, Ctl3D());
  params.WindowClass.hbrBackground = clNone;
}

void TCustomListBox::CreateWnd() {
  TWinControl::CreateWnd();
  Perform(WM_SETFONT, 0, 1);
  ApplyIntegralHeight();
  UpdateScrollBars();
}

void TCustomListBox::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  ApplyIntegralHeight();
}

void TCustomListBox::Dispatch(TMessage& message) {
  if (HandleListMessage(message)) return;
  switch (message.Msg) {
    case WM_VSCROLL: case WM_HSCROLL:
      Scroll(message.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(message.WParam),
             static_cast<std::int16_t>(HIWORD(message.WParam)));
      return;
    case WM_MOUSEWHEEL:
      ChangeTopIndex(topIndex_ - GET_WHEEL_DELTA_WPARAM(message.WParam) / 120 * 3);
      return;
    case WM_SETREDRAW:
      redraw_ = message.WParam != 0;
      if (redraw_) {
        UpdateScrollBars();
        Invalidate();
      }
      return;
    // The list draws with the control's font: a new one changes the item height.
    case WM_SETFONT:
      UpdateScrollBars();
      if (message.LParam) Invalidate();
      return;
    case CM_FONTCHANGED:
      TWinControl::Dispatch(message);
      if (HandleAllocated()) Perform(WM_SETFONT, 0, 1);
      return;
    case CM_CTL3DCHANGED:
      TWinControl::Dispatch(message);
      if (borderStyle_ == bsSingle) RecreateWnd();
      return;
    case WM_SETFOCUS: case WM_KILLFOCUS: case CM_ENABLEDCHANGED:
      TWinControl::Dispatch(message);
      Invalidate();
      return;
    case WM_WINDOWPOSCHANGED:
      TWinControl::Dispatch(message);
      UpdateScrollBars();
      Invalidate();
      return;
    default: TWinControl::Dispatch(message);
  }
}

// The list messages

bool TCustomListBox::HandleListMessage(TMessage& m) {
  const int index = IndexParam(m.WParam);
  LRESULT& r = m.Result;
  switch (m.Msg) {
    case LB_ADDSTRING: {
      const char* text = FromLParam<const char>(m.LParam);
      r = InsertItem(sorted_ ? SortedPlace(text ? text : "") : ItemCount(), text);
      return true;
    }
    case LB_INSERTSTRING: r = InsertItem(index < 0 ? ItemCount() : index, FromLParam<const char>(m.LParam)); return true;
    case LB_DELETESTRING: r = DeleteItem(index); return true;
    case LB_RESETCONTENT: ResetContent(); r = 0; return true;
    case LB_GETCOUNT: r = ItemCount(); return true;
    case LB_GETTEXTLEN: r = ValidIndex(index) ? static_cast<LRESULT>(list_[static_cast<std::size_t>(index)].text.size()) : LB_ERR; return true;
    case LB_GETTEXT: {
      if (!ValidIndex(index) || !m.LParam) {
        r = LB_ERR;
        return true;
      }
      const std::string& text = list_[static_cast<std::size_t>(index)].text;
      std::memcpy(FromLParam<char>(m.LParam), text.c_str(), text.size() + 1);
      r = static_cast<LRESULT>(text.size());
      return true;
    }
    case LB_GETITEMDATA: r = ValidIndex(index) ? list_[static_cast<std::size_t>(index)].data : LB_ERR; return true;
    case LB_SETITEMDATA:
      if (!ValidIndex(index)) {
        r = LB_ERR;
        return true;
      }
      list_[static_cast<std::size_t>(index)].data = m.LParam;
      r = 0;
      return true;
    case LB_SETCURSEL: r = SetCurSel(index); return true;
    case LB_GETCURSEL: {
      if (multiSelect_) {
        r = caret_;
        return true;
      }
      r = LB_ERR;
      for (int i = 0; i < ItemCount() && r == LB_ERR; ++i)
        if (list_[static_cast<std::size_t>(i)].selected) r = i;
      return true;
    }
    case LB_SETSEL: r = SetSel(m.WParam != 0, static_cast<int>(m.LParam)); return true;
    case LB_GETSEL: r = ValidIndex(index) ? LRESULT{list_[static_cast<std::size_t>(index)].selected} : LB_ERR; return true;
    case LB_GETSELCOUNT:
      r = multiSelect_ ? std::count_if(list_.begin(), list_.end(), [](const Item& i) { return i.selected; }) : LB_ERR;
      return true;
    case LB_SETCARETINDEX:
      if (!ValidIndex(index)) {
        r = LB_ERR;
        return true;
      }
      SetCaret(index);
      MakeVisible(index);
      r = 0;
      return true;
    case LB_GETCARETINDEX: r = caret_; return true;
    case LB_SETTOPINDEX:
      if (index < 0 || (index >= ItemCount() && index != 0)) {
        r = LB_ERR;
        return true;
      }
      ChangeTopIndex(index);
      r = 0;
      return true;
    case LB_GETTOPINDEX: r = topIndex_; return true;
    case LB_GETITEMHEIGHT:
      if (Variable() && !ValidIndex(index)) r = ItemCount() == 0 ? LRESULT{itemHeight_} : LB_ERR;
      else r = HeightOf(index);
      return true;
    case LB_SETITEMHEIGHT: {
      const int height = LOWORD(static_cast<std::uintptr_t>(m.LParam));
      if (height == 0 || height > 255 || (Variable() && !ValidIndex(index))) {
        r = LB_ERR;
        return true;
      }
      if (Variable()) {
        list_[static_cast<std::size_t>(index)].height = height;
      } else {
        itemHeight_ = height;
        itemHeightSet_ = true;
      }
      UpdateScrollBars();
      Invalidate();
      r = 0;
      return true;
    }
    case LB_SETHORIZONTALEXTENT:
      horizontalExtent_ = std::max(0, static_cast<int>(m.WParam));
      UpdateScrollBars();
      Invalidate();
      r = 0;
      return true;
    case LB_GETHORIZONTALEXTENT: r = horizontalExtent_; return true;
    case LB_SETCOLUMNWIDTH:
      columnWidth_ = static_cast<int>(LOWORD(m.WParam));
      UpdateScrollBars();
      Invalidate();
      r = 0;
      return true;
    case LB_GETITEMRECT:
      if (!m.LParam || (!ValidIndex(index) && !(index == 0 && ItemCount() == 0))) {
        r = LB_ERR;
        return true;
      }
      *FromLParam<TRect>(m.LParam) = ItemRectOf(index);
      r = 1;
      return true;
    case LB_ITEMFROMPOINT: {
      bool outside = false;
      const int at = ItemFromPoint(LParamToPoint(m.LParam), outside);
      r = MAKELRESULT(at, outside ? 1 : 0);
      return true;
    }
    case LB_FINDSTRING: case LB_FINDSTRINGEXACT:
      r = FindString(index, FromLParam<const char>(m.LParam), m.Msg == LB_FINDSTRINGEXACT);
      return true;
    default: return false;
  }
}

LRESULT TCustomListBox::InsertItem(int index, const char* text) {
  if (index < 0 || index > ItemCount()) return LB_ERR;
  Item item;
  item.text = text ? text : "";
  item.height = itemHeight_;
  list_.insert(static_cast<std::size_t>(index), std::move(item));
  if (caret_ >= index) ++caret_;
  if (anchor_ >= index) ++anchor_;
  if (Variable()) {
    int height = itemHeight_;
    MeasureItem(index, height);
    list_[static_cast<std::size_t>(index)].height = std::clamp(height, 1, 255);
  }
  UpdateScrollBars();
  Invalidate();
  return index;
}

LRESULT TCustomListBox::DeleteItem(int index) {
  if (!ValidIndex(index)) return LB_ERR;
  list_.erase(static_cast<std::size_t>(index));
  const int last = ItemCount() - 1;
  if (caret_ > index || caret_ > last) --caret_;
  if (anchor_ > index || anchor_ > last) --anchor_;
  topIndex_ = std::min(topIndex_, LastTopIndex());
  UpdateScrollBars();
  Invalidate();
  return ItemCount();
}

void TCustomListBox::ResetContent() {
  list_.clear();
  caret_ = anchor_ = -1;
  topIndex_ = 0;
  UpdateScrollBars();
  Invalidate();
}

LRESULT TCustomListBox::SetCurSel(int index) {
  if (multiSelect_) return LB_ERR;
  for (Item& item : list_) item.selected = false;
  Invalidate();
  if (!ValidIndex(index)) return LB_ERR;
  list_[static_cast<std::size_t>(index)].selected = true;
  caret_ = anchor_ = index;
  MakeVisible(index);
  return index;
}

LRESULT TCustomListBox::SetSel(bool select, int index) {
  if (!multiSelect_ || (index != -1 && !ValidIndex(index))) return LB_ERR;
  if (index == -1) {
    for (Item& item : list_) item.selected = select;
  } else {
    list_[static_cast<std::size_t>(index)].selected = select;
  }
  Invalidate();
  return 0;
}

LRESULT TCustomListBox::FindString(int start, const char* text, bool exact) const {
  const std::string wanted = AnsiUpperCase(text ? text : "");
  const int count = ItemCount();
  if (count == 0) return LB_ERR;
  const int from = ValidIndex(start) ? start + 1 : 0;
  for (int n = 0; n < count; ++n) {
    const int i = (from + n) % count;
    const std::string item = AnsiUpperCase(list_[static_cast<std::size_t>(i)].text);
    if (exact ? item == wanted : item.starts_with(wanted)) return i;
  }
  return LB_ERR;
}

int TCustomListBox::SortedPlace(const std::string& text) const {
  // After the items of equal text, as upper_bound places it.
  return static_cast<int>(list_.PartitionPoint([&](const Item& item) { return AnsiCompareText(text, item.text) >= 0; }));
}

void TCustomListBox::SortItems() {
  std::vector<int> order(list_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return AnsiCompareText(list_[static_cast<std::size_t>(a)].text, list_[static_cast<std::size_t>(b)].text) < 0;
  });
  std::vector<Item> sorted;
  sorted.reserve(list_.size());
  int caret = -1, anchor = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == caret_) caret = static_cast<int>(i);
    if (order[i] == anchor_) anchor = static_cast<int>(i);
    sorted.push_back(std::move(list_[static_cast<std::size_t>(order[i])]));
  }
  list_ = BlockVector<Item>(std::move(sorted));
  caret_ = caret;
  anchor_ = anchor;
  Invalidate();
}
