// A list box's selection by mouse and keyboard. Each change made this way is a click.

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/user/Input.h"
#include "platform/user/ScrollBar.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace {

std::vector<bool> SelectionOf(TCustomListBox& box, int count) {
  std::vector<bool> selection(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) selection[static_cast<std::size_t>(i)] = box.Selected(i);
  return selection;
}

}  // namespace

void TCustomListBox::SetCaret(int index) {
  if (index == caret_) return;
  InvalidateItem(caret_);
  caret_ = index;
  InvalidateItem(caret_);
}

void TCustomListBox::SelectOnly(int index) {
  for (Item& item : list_) item.selected = false;
  if (ValidIndex(index)) list_[static_cast<std::size_t>(index)].selected = true;
  SetCaret(index);
  Invalidate();
}

void TCustomListBox::SelectRange(int from, int to) {
  if (from < 0) from = to;
  const auto [low, high] = std::minmax(from, to);
  for (int i = 0; i < ItemCount(); ++i) list_[static_cast<std::size_t>(i)].selected = i >= low && i <= high;
  SetCaret(to);
  Invalidate();
}

// The caret moved to index by a key: what that selects depends on the selection mode.
void TCustomListBox::MoveCaret(int index, TShiftState shift) {
  if (!ValidIndex(index)) return;
  const std::vector<bool> before = SelectionOf(*this, ItemCount());
  if (!multiSelect_) {
    SelectOnly(index);
    anchor_ = index;
  } else if (!extendedSelect_ || shift.Contains(ssCtrl)) {
    SetCaret(index);
  } else if (shift.Contains(ssShift)) {
    SelectRange(anchor_, index);
  } else {
    SelectOnly(index);
    anchor_ = index;
  }
  MakeVisible(index);
  if (SelectionOf(*this, ItemCount()) != before) SelectionChanged();
}

void TCustomListBox::KeyDown(WORD& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  const int count = ItemCount();
  if (key == 0 || count == 0) return;
  const int caret = std::max(caret_, 0);
  const int page = std::max(1, VisibleItems() - 1);
  const int sideways = columns_ > 0 ? RowsPerColumn() : 0;
  int target;
  switch (key) {
    case VK_UP: target = caret_ < 0 ? 0 : caret - 1; break;
    case VK_DOWN: target = caret_ < 0 ? 0 : caret + 1; break;
    case VK_PRIOR: target = caret - page; break;
    case VK_NEXT: target = caret + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_LEFT: case VK_RIGHT:
      if (sideways == 0) {
        Scroll(SB_HORZ, key == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT, 0);
        key = 0;
        return;
      }
      target = caret + (key == VK_LEFT ? -sideways : sideways);
      break;
    default: return;
  }
  MoveCaret(std::clamp(target, 0, count - 1), shift);
  key = 0;
}

void TCustomListBox::KeyPress(char32_t& key) {
  TWinControl::KeyPress(key);
  if (key < 0x20 || ItemCount() == 0) return;
  // Space toggles the focused item where each item is picked on its own.
  if (key == U' ' && multiSelect_ && (!extendedSelect_ || KeyboardShiftState().Contains(ssCtrl))) {
    if (ValidIndex(caret_)) {
      Item& item = list_[static_cast<std::size_t>(caret_)];
      item.selected = !item.selected;
      InvalidateItem(caret_);
      SelectionChanged();
    }
    return;
  }
  // A letter goes to the next item that starts with it.
  std::string prefix;
  AppendUtf8(prefix, key);
  const LRESULT found = FindString(caret_, prefix.c_str(), false);
  if (found != LB_ERR) MoveCaret(static_cast<int>(found), {});
}

void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    bool outside = false;
    const int index = ItemFromPoint({x, y}, outside);
    if (!outside) {
      const std::vector<bool> before = SelectionOf(*this, ItemCount());
      if (!multiSelect_) {
        SelectOnly(index);
      } else if (!extendedSelect_ || shift.Contains(ssCtrl)) {
        Item& item = list_[static_cast<std::size_t>(index)];
        item.selected = !item.selected;
        SetCaret(index);
        anchor_ = index;
        Invalidate();
      } else if (shift.Contains(ssShift)) {
        SelectRange(anchor_, index);
      } else {
        SelectOnly(index);
        anchor_ = index;
      }
      if (SelectionOf(*this, ItemCount()) != before) SelectionChanged();
    }
  }
  TWinControl::MouseDown(button, shift, x, y);
}

void TCustomListBox::BeginAutoDrag(TShiftState shift, int x, int y) {
  const bool extending = multiSelect_ && (shift.Contains(ssShift) || shift.Contains(ssCtrl));
  if (multiSelect_ && !extending) {
    bool outside = false;
    const int index = ItemFromPoint({x, y}, outside);
    if (!outside && Selected(index)) return BeginDrag(false);
  }
  MouseDown(mbLeft, shift, x, y);
  if (!extending) BeginDrag(false);
}

// Dragging with the button held moves a single or extended selection along.
void TCustomListBox::MouseMove(TShiftState shift, int x, int y) {
  if (shift.Contains(ssLeft) && (!multiSelect_ || extendedSelect_) && !shift.Contains(ssCtrl)) {
    bool outside = false;
    const int index = ItemFromPoint({x, y}, outside);
    const bool within = y >= 0 && y < ClientHeight();
    if (ItemCount() > 0 && within && index != caret_) {
      const std::vector<bool> before = SelectionOf(*this, ItemCount());
      if (multiSelect_) SelectRange(anchor_, index);
      else SelectOnly(index);
      if (SelectionOf(*this, ItemCount()) != before) SelectionChanged();
    }
  }
  TWinControl::MouseMove(shift, x, y);
}
