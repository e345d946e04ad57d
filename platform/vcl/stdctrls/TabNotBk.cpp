#include "platform/vcl/stdctrls/TabNotBk.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/gdi/Edges.h"
#include "platform/user/Activation.h"
#include "platform/user/Input.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

// The current tab stands out of its row by this much at the sides and the top.
constexpr int kLift = 2;
// The frame around the pages, and the margin inside it.
constexpr int kFrame = 2, kMargin = 2;

EListError NoPage(int index) { return EListError("List index out of bounds (" + std::to_string(index) + ")"); }

}  // namespace

// The captions of the pages, as a string list that makes and destroys pages.
class TTabbedNotebook::TPageList : public TStrings {
public:
  explicit TPageList(TTabbedNotebook& notebook) : notebook_(notebook) {}

  int Count() const override { return notebook_.PageCount(); }
  std::string Strings(int index) const override { return notebook_.Page(index)->Caption(); }
  void SetStrings(int index, const std::string& s) override { notebook_.Page(index)->SetCaption(s); }
  TObject* Objects(int index) const override { return notebook_.Page(index); }
  void SetObjects(int index, TObject*) override { notebook_.Page(index); }
  void Insert(int index, const std::string& s) override { notebook_.InsertPage(index, s); }
  void Delete(int index) override { delete notebook_.Page(index); }
  void Clear() override {
    while (Count() > 0) Delete(Count() - 1);
  }

private:
  TTabbedNotebook& notebook_;
};

// Pages

TTabPage::TTabPage(TComponent* owner) : TCustomControl(owner) {
  // Shown when its notebook makes it the current page.
  SetVisible(false);
}

TTabPage::~TTabPage() {
  if (TTabbedNotebook* notebook = Notebook()) notebook->PageLeft(this);
}

TTabbedNotebook* TTabPage::Notebook() const { return dynamic_cast<TTabbedNotebook*>(Parent()); }

void TTabPage::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  if (TTabbedNotebook* old = Notebook()) old->PageLeft(this);
  TCustomControl::SetParent(parent);
  if (TTabbedNotebook* notebook = Notebook()) notebook->PageJoined(this);
}

void TTabPage::Dispatch(TMessage& message) {
  TCustomControl::Dispatch(message);
  if (message.Msg == CM_TEXTCHANGED)
    if (TTabbedNotebook* notebook = Notebook()) notebook->Invalidate();
}

// The notebook

TTabbedNotebook::TTabbedNotebook(TComponent* owner)
    : TCustomControl(owner), pageList_(std::make_unique<TPageList>(*this)) {
  TControlStyle style = ControlStyle();
  style.Exclude(csAcceptsControls);  // controls go on the pages
  style.Exclude(csClickEvents);      // OnClick follows a change of page instead
  SetControlStyle(style);
  SetBounds(Left(), Top(), 300, 250);
  SetColor(clBtnFace);
  SetTabStop(true);
  InsertPage(0, "Default");
  initialPage_ = pages_.front();
}

TTabbedNotebook::~TTabbedNotebook() {
  closing_ = true;
  while (!pages_.empty()) delete pages_.back();
}

TStrings* TTabbedNotebook::Pages() const { return pageList_.get(); }

void TTabbedNotebook::SetPages(const TStrings* value) { pageList_->Assign(value); }

TTabPage* TTabbedNotebook::Page(int index) const {
  if (index < 0 || index >= PageCount()) throw NoPage(index);
  return pages_[static_cast<std::size_t>(index)];
}

int TTabbedNotebook::IndexOfPage(const TTabPage* page) const {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

void TTabbedNotebook::InsertPage(int index, const std::string& caption) {
  if (index < 0 || index > PageCount()) throw NoPage(index);
  auto* page = new TTabPage(Owner());
  page->SetCaption(caption);
  page->SetParent(this);  // joins at the end
  TTabPage* current = pageIndex_ >= 0 ? pages_[static_cast<std::size_t>(pageIndex_)] : nullptr;
  std::rotate(pages_.begin() + index, pages_.end() - 1, pages_.end());
  pageIndex_ = IndexOfPage(current);
  LayoutChanged();
}

void TTabbedNotebook::PageJoined(TTabPage* page) {
  // A notebook read from a form file has its pages there; the one it began with goes.
  if (ComponentState().Contains(csLoading) && initialPage_ && page != initialPage_) {
    TTabPage* initial = initialPage_;
    initialPage_ = nullptr;
    delete initial;
  }
  pages_.push_back(page);
  if (pageIndex_ < 0) pageIndex_ = 0;
  ShowCurrentPage();
  LayoutChanged();
}

void TTabbedNotebook::PageLeft(TTabPage* page) {
  const int index = IndexOfPage(page);
  if (index < 0) return;
  pages_.erase(pages_.begin() + index);
  if (page == initialPage_) initialPage_ = nullptr;
  if (closing_) return;
  if (pages_.empty()) pageIndex_ = -1;
  else if (index < pageIndex_ || pageIndex_ >= PageCount()) --pageIndex_;
  ShowCurrentPage();
  LayoutChanged();
}

void TTabbedNotebook::SetPageIndex(int value) {
  if (ComponentState().Contains(csLoading)) {
    loadedPageIndex_ = value;
    return;
  }
  if (value < 0 || value >= PageCount()) throw NoPage(value);
  if (value == pageIndex_) return;
  pageIndex_ = value;
  ShowCurrentPage();
  Invalidate();
}

std::string TTabbedNotebook::ActivePage() const {
  return pageIndex_ >= 0 ? pages_[static_cast<std::size_t>(pageIndex_)]->Caption() : std::string();
}

void TTabbedNotebook::SetActivePage(const std::string& caption) {
  const int index = GetIndexForPage(caption);
  if (index < 0) throw EInvalidOperation("No page named '" + caption + "'");
  SetPageIndex(index);
}

int TTabbedNotebook::GetIndexForPage(const std::string& caption) const { return pageList_->IndexOf(caption); }

void TTabbedNotebook::SetTabsPerRow(int value) {
  if (value < 1) throw EInvalidOperation("TabsPerRow must be at least 1, not " + std::to_string(value));
  if (value == tabsPerRow_) return;
  tabsPerRow_ = value;
  LayoutChanged();
}

void TTabbedNotebook::Loaded() {
  TCustomControl::Loaded();
  if (PageCount() > 0) SetPageIndex(std::clamp(loadedPageIndex_, 0, PageCount() - 1));
  LayoutChanged();
}

void TTabbedNotebook::GetChildren(const TGetChildProc& proc, const TComponent* root) const {
  for (TTabPage* page : pages_)
    if (page->Owner() == root) proc(page);
}

bool TTabbedNotebook::FocusInside() {
  if (!HandleAllocated()) return false;
  const HWND focus = GetFocus();
  return focus && (focus == Handle() || IsChild(Handle(), focus));
}

void TTabbedNotebook::ShowCurrentPage() {
  TTabPage* current = pageIndex_ >= 0 ? pages_[static_cast<std::size_t>(pageIndex_)] : nullptr;
  // The focus leaves a page that is hidden for the first control of the new one.
  bool focusOnHidden = false;
  const HWND focus = GetFocus();
  for (TTabPage* page : pages_)
    if (page != current && page->HandleAllocated() && focus &&
        (focus == page->Handle() || IsChild(page->Handle(), focus)))
      focusOnHidden = true;
  if (current) {
    current->SetVisible(true);
    current->BringToFront();
  }
  if (focusOnHidden) {
    TWinControl* next = current ? current->FindNextControl(nullptr, true, true, false) : nullptr;
    if (next) next->SetFocus();
    else if (CanFocus()) SetFocus();
  }
  for (TTabPage* page : pages_)
    if (page != current) page->SetVisible(false);
}

void TTabbedNotebook::ChoosePage(int index) {
  if (index == pageIndex_) return;
  bool allow = true;
  if (onChange_.Assigned()) onChange_(this, index, allow);
  if (!allow) return;
  SetPageIndex(index);
  Click();
}

void TTabbedNotebook::LayoutChanged() {
  Realign();
  Invalidate();
}

// Geometry

int TTabbedNotebook::TabHeight() const {
  if (tabHeight_ == 0) {
    TBitmap measure;
    measure.SetSize(1, 1);
    measure.Canvas()->SetFont(Font());
    tabHeight_ = measure.Canvas()->TextHeight("Wg") + 6;
  }
  return tabHeight_;
}

int TTabbedNotebook::RowCount() const { return std::max(1, (PageCount() + tabsPerRow_ - 1) / tabsPerRow_); }

int TTabbedNotebook::FrameTop() const { return kLift + RowCount() * TabHeight(); }

TRect TTabbedNotebook::TabRect(int index) const {
  Page(index);
  const int rows = RowCount();
  const int width = std::max(0, ClientWidth() - 2 * kLift) / tabsPerRow_;
  const int row = index / tabsPerRow_, column = index % tabsPerRow_;
  // Rows turn round so that the current tab's row is the last one.
  const int currentRow = pageIndex_ >= 0 ? pageIndex_ / tabsPerRow_ : 0;
  const int place = (row - currentRow - 1 + 2 * rows) % rows;
  // Right-to-left, the tabs of a row run from the right.
  const int left = UseRightToLeftAlignment() ? ClientWidth() - kLift - (column + 1) * width : kLift + column * width;
  return Bounds(left, kLift + place * TabHeight(), width, TabHeight());
}

int TTabbedNotebook::TabAtPos(TPoint pos) const {
  if (pageIndex_ >= 0) {
    const TRect current = TabRect(pageIndex_);
    if (TRect{current.Left - kLift, current.Top - kLift, current.Right + kLift, current.Bottom}.Contains(pos))
      return pageIndex_;
  }
  for (int i = 0; i < PageCount(); ++i)
    if (TabRect(i).Contains(pos)) return i;
  return -1;
}

TRect TTabbedNotebook::PageRect() const {
  const int inset = kFrame + kMargin;
  const int top = FrameTop() + inset;
  return {inset, top, std::max(inset, ClientWidth() - inset), std::max(top, ClientHeight() - inset)};
}

void TTabbedNotebook::AlignControls(TControl* control, TRect& rect) {
  const TRect pages = PageRect();
  for (TTabPage* page : pages_) page->SetBoundsRect(pages);
  rect = pages;
  TCustomControl::AlignControls(control, rect);
}

// Painting

void TTabbedNotebook::Paint() {
  TCanvas& canvas = *Canvas();
  TBrush& brush = *canvas.Brush();
  brush.SetStyle(bsSolid);
  brush.SetColor(Color());
  canvas.FillRect(ClientRect());
  TRect frame{0, FrameTop(), ClientWidth(), ClientHeight()};
  canvas.Handle()->DrawEdge(frame, EDGE_RAISED, BF_RECT);

  const auto fill = [&](const TRect& r, TColor color) {
    brush.SetColor(color);
    canvas.FillRect(r);
  };
  const auto drawTab = [&](int index) {
    const bool current = index == pageIndex_;
    const TRect tab = TabRect(index);
    // The current tab stands out and runs into the frame, over its top edge.
    const TRect r = current ? TRect{tab.Left - kLift, tab.Top - kLift, tab.Right + kLift, tab.Bottom + kFrame} : tab;
    fill({r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom}, Color());
    fill({r.Left, r.Top + 2, r.Left + 1, r.Bottom}, clBtnHighlight);
    fill({r.Left + 1, r.Top + 1, r.Left + 2, r.Top + 2}, clBtnHighlight);
    fill({r.Left + 2, r.Top, r.Right - 2, r.Top + 1}, clBtnHighlight);
    fill({r.Right - 2, r.Top + 2, r.Right - 1, r.Bottom}, clBtnShadow);
    fill({r.Right - 1, r.Top + 2, r.Right, r.Bottom}, cl3DDkShadow);
    fill({r.Right - 2, r.Top + 1, r.Right - 1, r.Top + 2}, cl3DDkShadow);

    const std::string caption = pages_[static_cast<std::size_t>(index)]->Caption();
    canvas.SetFont(Font());
    canvas.SetTextFlags(UseRightToLeftReading() ? ETO_RTLREADING : 0);
    brush.SetStyle(bsClear);
    const TSize extent = canvas.TextExtent(caption);
    const int x = tab.Left + (tab.Width() - extent.cx) / 2;
    const int y = tab.Top + (tab.Height() - extent.cy) / 2 - (current ? 1 : 0);
    canvas.TextRect({tab.Left + 2, r.Top + 1, tab.Right - 2, tab.Bottom}, x, y, caption);
    brush.SetStyle(bsSolid);
    if (current && Focused()) {
      const TRect text = Bounds(x, y, extent.cx, extent.cy).Inflate(2, 0);
      canvas.DrawFocusRect(text.Intersect({r.Left + 2, r.Top + 2, r.Right - 3, r.Bottom}));
    }
  };
  for (int i = 0; i < PageCount(); ++i)
    if (i != pageIndex_) drawTab(i);
  if (pageIndex_ >= 0) drawTab(pageIndex_);
}

// Input

void TTabbedNotebook::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    const int index = TabAtPos({x, y});
    if (index >= 0) {
      if (CanFocus() && !Focused()) SetFocus();
      ChoosePage(index);
    }
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TTabbedNotebook::KeyDown(WORD& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  // The arrows go the way they point: right-to-left, Left goes on to the next tab.
  const int back = UseRightToLeftAlignment() ? VK_RIGHT : VK_LEFT, on = UseRightToLeftAlignment() ? VK_LEFT : VK_RIGHT;
  const int step = key == back || key == VK_UP ? -1 : key == on || key == VK_DOWN ? 1 : 0;
  if (step == 0 || pageIndex_ < 0) return;
  const int target = pageIndex_ + step;
  if (target >= 0 && target < PageCount()) ChoosePage(target);
  key = 0;
}

void TTabbedNotebook::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGKEY && message.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0 &&
      PageCount() > 1 && FocusInside()) {
    const int step = GetKeyState(VK_SHIFT) < 0 ? PageCount() - 1 : 1;
    ChoosePage((pageIndex_ + step) % PageCount());
    message.Result = 1;
    return;
  }
  if (message.Msg == CM_FONTCHANGED) {
    tabHeight_ = 0;
    Realign();
  }
  TCustomControl::Dispatch(message);
  // The current tab shows the focus.
  if ((message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS) && pageIndex_ >= 0)
    InvalidateRect(Handle(), TabRect(pageIndex_).Inflate(2, 2), false);
}

// Type information

const TClassInfo& TTabPage::StaticClass() {
  // The notebook places and shows its pages itself.
  static const TClassInfo info = TClassBuilder<TTabPage>("TTabPage", TCustomControl::StaticClass())
      .Redeclare("Left").Stored(false)
      .Redeclare("Top").Stored(false)
      .Redeclare("Width").Stored(false)
      .Redeclare("Height").Stored(false)
      .Redeclare("Visible").Stored(false)
      .Redeclare("TabOrder").Stored(false)
      .Publish("Caption", "Enabled")
      .Build();
  return info;
}

const TClassInfo& TTabbedNotebook::StaticClass() {
  static const TClassInfo info = TClassBuilder<TTabbedNotebook>("TTabbedNotebook", TCustomControl::StaticClass())
      .Redeclare("TabStop").Default(true)
      .Declare("ActivePage", &TTabbedNotebook::ActivePage, &TTabbedNotebook::SetActivePage).Stored(false)
      .Declare("PageIndex", &TTabbedNotebook::PageIndex, &TTabbedNotebook::SetPageIndex)
      .Declare("Pages", &TTabbedNotebook::Pages).Stored(false)
      .Declare("TabsPerRow", &TTabbedNotebook::TabsPerRow, &TTabbedNotebook::SetTabsPerRow).Range(1, 1000).Default(3)
      .Declare("OnChange", &TTabbedNotebook::OnChange, &TTabbedNotebook::SetOnChange)
      .Publish("ActivePage", "Align", "Anchors", "BiDiMode", "Constraints", "Enabled", "PageIndex", "Pages",
               "Font", "TabsPerRow", "ParentBiDiMode", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
               "TabStop", "Visible", "OnClick", "OnChange", "OnContextPopup", "OnEnter", "OnExit")
      .Build();
  return info;
}

void RegisterTabbedNotebookClasses() {
  RegisterClasses({&TTabPage::StaticClass(), &TTabbedNotebook::StaticClass()});
}
