#pragma once
// A tabbed notebook: pages stacked in one place under rows of tabs, TabsPerRow to a row, that
// choose the page shown; the row of the current tab always comes last, next to the pages.
// Controls are put on the pages and show only with theirs. A click on a tab, the arrow keys
// while the notebook has the focus, and Ctrl+Tab / Ctrl+Shift+Tab while the focus is anywhere
// inside it change the page. In form files the pages are the notebook's nested objects.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Strings.h"
#include "platform/vcl/controls/Controls.h"

class TTabbedNotebook;

// One page of a notebook; its caption is the text of its tab.
class TTabPage : public TCustomControl {
public:
  explicit TTabPage(TComponent* owner);
  ~TTabPage() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Put on a notebook, the page becomes its last one; taken off, it is none of its pages.
  void SetParent(TWinControl* parent) override;
  TTabbedNotebook* Notebook() const;

protected:
  void Dispatch(TMessage& message) override;
};

// Asked before the user changes the page; clearing AllowChange keeps the current one.
using TPageChangeEvent = TEvent<void(TObject* Sender, int NewTab, bool& AllowChange)>;

class TTabbedNotebook : public TCustomControl {
public:
  explicit TTabbedNotebook(TComponent* owner);
  ~TTabbedNotebook() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The pages' captions: adding, inserting, deleting and changing strings makes, destroys and
  // renames pages (a page's controls go with it).
  TStrings* Pages() const;
  void SetPages(const TStrings* value);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // EListError for an index that has no page.
  TTabPage* Page(int index) const;
  int IndexOfPage(const TTabPage* page) const;

  // -1 only without pages. EListError for an index that has no page.
  int PageIndex() const { return pageIndex_; }
  void SetPageIndex(int value);
  // The caption of the current page; choosing by a caption that no page has raises
  // EInvalidOperation.
  std::string ActivePage() const;
  void SetActivePage(const std::string& caption);
  // The page whose caption this is (case ignored), or -1.
  int GetIndexForPage(const std::string& caption) const;

  // At least 1 (EInvalidOperation below); each tab is that part of the width.
  int TabsPerRow() const { return tabsPerRow_; }
  void SetTabsPerRow(int value);

  const TPageChangeEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TPageChangeEvent& event) { onChange_ = event; }

  // Where the tab of a page is, in client coordinates; the current tab stands out of it by 2
  // pixels at the sides and the top.
  TRect TabRect(int index) const;
  // The tab under a point in client coordinates, or -1.
  int TabAtPos(TPoint pos) const;
  // Where the pages are.
  TRect PageRect() const;

protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  LRESULT DialogCode() const override { return DLGC_WANTARROWS; }
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Loaded() override;
  // The pages in their order, which bringing the current one to the front does not keep.
  void GetChildren(const TGetChildProc& proc, const TComponent* root) const override;

private:
  class TPageList;
  friend class TTabPage;
  void PageJoined(TTabPage* page);
  void PageLeft(TTabPage* page);
  // A change the user asked for: OnChange may refuse it; OnClick follows it.
  void ChoosePage(int index);
  void InsertPage(int index, const std::string& caption);
  void ShowCurrentPage();
  void LayoutChanged();
  int TabHeight() const;
  int RowCount() const;
  // The top of the frame around the pages, below the tab rows.
  int FrameTop() const;
  bool FocusInside();

  std::vector<TTabPage*> pages_;
  std::unique_ptr<TPageList> pageList_;
  int pageIndex_ = -1;
  int loadedPageIndex_ = 0;
  int tabsPerRow_ = 3;
  mutable int tabHeight_ = 0;  // measured with the font when first needed
  bool closing_ = false;       // set while the destructor takes the pages away
  TTabPage* initialPage_ = nullptr;  // made by the constructor; pages read from a file replace it
  TPageChangeEvent onChange_;
};

// Makes the notebook and its pages known to form files.
void RegisterTabbedNotebookClasses();
