// Where a list box's items are, how it scrolls, and how it paints them.

#include <algorithm>
#include <functional>

#include "platform/user/ScrollBar.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace {

// The gap between an item's left end and its text.
constexpr int kTextOffset = 2;
// Sideways scrolling moves a few pixels per arrow click.
constexpr int kHorizontalLine = 8;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int TCustomListBox::FontItemHeight() const { return Font()->Handle().Metrics().tmHeight; }

int TCustomListBox::HeightOf(int index) const {
  if (Variable() && ValidIndex(index)) return list_[static_cast<std::size_t>(index)].height;
  if (style_ == lbStandard && !itemHeightSet_) return std::max(1, FontItemHeight());
  return itemHeight_;
}

int TCustomListBox::RowsPerColumn() const { return std::max(1, ClientHeight() / HeightOf(0)); }

int TCustomListBox::ColumnWidth() const {
  if (columnWidth_ > 0) return columnWidth_;
  return std::max(1, ClientWidth() / std::max(1, columns_));
}

TRect TCustomListBox::ItemRectOf(int index) const {
  if (columns_ > 0) {
    const int rows = RowsPerColumn();
    const int relative = index - topIndex_;
    const int column = FloorDiv(relative, rows);
    const int h = HeightOf(index);
    return Bounds(column * ColumnWidth(), (relative - column * rows) * h, ColumnWidth(), h);
  }
  int y = (index - topIndex_) * HeightOf(0);
  if (Variable()) {
    y = 0;
    for (int i = topIndex_; i < index; ++i) y += HeightOf(i);
    for (int i = index; i < topIndex_; ++i) y -= HeightOf(i);
  }
  const int width = std::max(ClientWidth(), horizontalExtent_);
  return Bounds(-scrollX_, y, width, HeightOf(index));
}

int TCustomListBox::ItemFromPoint(TPoint p, bool& outside) const {
  const int count = ItemCount();
  outside = p.X < 0 || p.X >= ClientWidth() || p.Y < 0 || p.Y >= ClientHeight();
  if (count == 0) {
    outside = true;
    return 0;
  }
  int index;
  if (columns_ > 0) {
    const int rows = RowsPerColumn();
    const int row = std::clamp(p.Y / HeightOf(0), 0, rows - 1);
    index = topIndex_ + std::max(0, p.X / ColumnWidth()) * rows + row;
  } else if (!Variable()) {
    index = topIndex_ + std::max(0, p.Y) / HeightOf(0);
  } else {
    index = topIndex_;
    for (int top = 0; index < count; ++index) {
      top += HeightOf(index);
      if (p.Y < top) break;
    }
  }
  if (index >= count) {
    outside = true;
    index = count - 1;
  }
  return index;
}

int TCustomListBox::VisibleItems() const {
  if (columns_ > 0) return RowsPerColumn() * std::max(1, ClientWidth() / ColumnWidth());
  if (!Variable()) return std::max(1, ClientHeight() / HeightOf(0));
  int shown = 0;
  for (int i = topIndex_, y = 0; i < ItemCount(); ++i, ++shown) {
    y += HeightOf(i);
    if (y > ClientHeight()) break;
  }
  return std::max(1, shown);
}

int TCustomListBox::LastTopIndex() const {
  const int count = ItemCount();
  if (count == 0) return 0;
  if (columns_ > 0) {
    const int rows = RowsPerColumn();
    const int columns = (count + rows - 1) / rows;
    const int shown = std::max(1, ClientWidth() / ColumnWidth());
    return std::max(0, columns - shown) * rows;
  }
  if (!Variable()) return std::clamp(count - ClientHeight() / HeightOf(0), 0, count - 1);
  int top = count;
  for (int used = 0; top > 0; --top) {
    used += HeightOf(top - 1);
    if (used > ClientHeight()) break;
  }
  return std::min(top, count - 1);
}

void TCustomListBox::ChangeTopIndex(int index) {
  index = std::clamp(index, 0, LastTopIndex());
  if (columns_ > 0) index -= index % RowsPerColumn();
  if (index == topIndex_) return;
  topIndex_ = index;
  UpdateScrollBars();
  Invalidate();
}

void TCustomListBox::MakeVisible(int index) {
  if (!ValidIndex(index)) return;
  if (columns_ > 0) {
    const int rows = RowsPerColumn();
    const int shown = VisibleItems();
    if (index < topIndex_) ChangeTopIndex(index - index % rows);
    else if (index >= topIndex_ + shown) ChangeTopIndex((index / rows) * rows - shown + rows);
    return;
  }
  if (index < topIndex_) return ChangeTopIndex(index);
  // The smallest top that shows the whole item at the bottom.
  int top = index;
  for (int used = HeightOf(index); top > 0 && used + HeightOf(top - 1) <= ClientHeight(); --top)
    used += HeightOf(top - 1);
  if (top > topIndex_) ChangeTopIndex(top);
}

void TCustomListBox::UpdateScrollBars() {
  if (!HandleAllocated() || updatingBars_ || !redraw_) return;
  updatingBars_ = true;
  // Showing one bar narrows the client area, which may call for the other.
  for (int pass = 0; pass < 3; ++pass) {
    const TRect before = ClientRect();
    topIndex_ = std::min(topIndex_, LastTopIndex());
    SCROLLINFO vert, horz;
    vert.fMask = horz.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (columns_ > 0) {
      const int rows = RowsPerColumn();
      vert.nMax = 0;
      vert.nPage = 1;
      horz.nMax = std::max(0, (ItemCount() + rows - 1) / rows - 1);
      horz.nPage = static_cast<UINT>(std::max(1, ClientWidth() / ColumnWidth()));
      horz.nPos = topIndex_ / rows;
    } else {
      vert.nMax = std::max(0, ItemCount() - 1);
      vert.nPage = static_cast<UINT>(ItemCount() - LastTopIndex());
      vert.nPos = topIndex_;
      horz.nMax = std::max(0, horizontalExtent_ - 1);
      horz.nPage = static_cast<UINT>(std::max(1, ClientWidth()));
      scrollX_ = std::clamp(scrollX_, 0, std::max(0, horizontalExtent_ - ClientWidth()));
      horz.nPos = scrollX_;
    }
    SetScrollInfo(Handle(), SB_VERT, vert, true);
    SetScrollInfo(Handle(), SB_HORZ, horz, true);
    if (ClientRect() == before) break;
  }
  updatingBars_ = false;
}

void TCustomListBox::Scroll(int bar, int code, int thumb) {
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  GetScrollInfo(Handle(), bar, info);
  const bool byItems = bar == SB_VERT || columns_ > 0;
  const int line = byItems ? 1 : kHorizontalLine;
  const int page = std::max(1, static_cast<int>(info.nPage) - (byItems ? 0 : line));
  int pos = info.nPos;
  switch (code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: pos = thumb; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
  }
  if (bar == SB_VERT) return ChangeTopIndex(pos);
  if (columns_ > 0) return ChangeTopIndex(pos * RowsPerColumn());
  pos = std::clamp(pos, 0, std::max(0, horizontalExtent_ - ClientWidth()));
  if (pos == scrollX_) return;
  scrollX_ = pos;
  UpdateScrollBars();
  Invalidate();
}

void TCustomListBox::ApplyIntegralHeight() {
  if (!integralHeight_ || Variable() || columns_ > 0 || !HandleAllocated()) return;
  const int frame = Height() - ClientHeight();
  const int h = HeightOf(0);
  const int height = std::max(1, (Height() - frame) / h) * h + frame;
  if (height != Height()) TWinControl::SetBounds(Left(), Top(), Width(), height);
}

void TCustomListBox::InvalidateItem(int index) {
  if (HandleAllocated() && ValidIndex(index)) InvalidateRect(Handle(), ItemRectOf(index), true);
}

// Painting

void TCustomListBox::PaintWindow(HDC dc) {
  canvas_.PaintOn(dc, [this] {
    const TRect client = ClientRect();
    canvas_.SetFont(Font());
    canvas_.Brush()->SetColor(Color());
    canvas_.FillRect(client);
    if (!redraw_) return;
    for (int i = topIndex_; i < ItemCount(); ++i) {
      const TRect r = ItemRectOf(i);
      if (r.Top >= client.Bottom && columns_ == 0) break;
      if (r.Left >= client.Right) break;
      TOwnerDrawState state;
      const bool selected = list_[static_cast<std::size_t>(i)].selected;
      if (selected) state.Include(odSelected);
      if (!Enabled()) state.Include(odDisabled);
      if (Focused() && i == caret_) state.Include(odFocused);
      canvas_.Brush()->SetColor(selected ? clHighlight : Color());
      canvas_.Font()->SetColor(selected ? clHighlightText : Enabled() ? Font()->Color() : clGrayText);
      DrawItem(i, r, state);
      if (state.Contains(odFocused)) canvas_.DrawFocusRect(r);
    }
  });
}

void TCustomListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (style_ != lbStandard && onDrawItem_.Assigned()) return onDrawItem_(this, index, rect, state);
  canvas_.FillRect(rect);
  const int dialogUnits = tabWidth_ > 0 ? tabWidth_ : 32;
  const int tabStop = std::max(1, dialogUnits * canvas_.Font()->Handle().Metrics().tmAveCharWidth / 4);
  const int y = rect.Top + (rect.Height() - canvas_.TextHeight("Wg")) / 2;
  const std::string& text = list_[static_cast<std::size_t>(index)].text;
  canvas_.SetTextFlags(UseRightToLeftReading() ? ETO_RTLREADING : 0);
  // Right-to-left alignment sets the item against the right side.
  const int x = UseRightToLeftAlignment() ? rect.Right - kTextOffset - TabbedTextWidth(canvas_, text, tabStop)
                                          : rect.Left + kTextOffset;
  TabbedTextOut(canvas_, x, y, text, tabStop);
}

void TCustomListBox::MeasureItem(int index, int& height) {
  if (onMeasureItem_.Assigned()) onMeasureItem_(this, index, height);
}

namespace {
// Goes through the parts between tabs, giving each with where it starts; returns the end.
int ForEachTabbedPart(TCanvas& canvas, const std::string& text, int tabStop,
                      const std::function<void(int, const std::string&)>& part) {
  int at = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = text.find('\t', start);
    const std::string piece = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (!piece.empty()) part(at, piece);
    at += canvas.TextWidth(piece);
    if (tab == std::string::npos) return at;
    at = (at / tabStop + 1) * tabStop;
    start = tab + 1;
  }
}
}  // namespace

void TabbedTextOut(TCanvas& canvas, int x, int y, const std::string& text, int tabStop) {
  ForEachTabbedPart(canvas, text, tabStop, [&](int at, const std::string& part) { canvas.TextOut(x + at, y, part); });
}

int TabbedTextWidth(TCanvas& canvas, const std::string& text, int tabStop) {
  return ForEachTabbedPart(canvas, text, tabStop, [](int, const std::string&) {});
}
