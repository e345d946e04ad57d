#pragma once
// List boxes: a windowed list of strings, one or many selected, drawn by the list itself or by
// its owner. The list's state lives behind its list messages (LB_...): Items, the selection
// properties and the program all go through them, so a WndProc override sees every change
// whoever makes it. The state is the control's, so it survives RecreateWnd.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/BlockVector.h"
#include "platform/core/Strings.h"
#include "platform/user/ListBoxMessages.h"
#include "platform/vcl/controls/Controls.h"

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
const TEnumInfo& EnumInfo(TListBoxStyle);

enum TOwnerDrawStateFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
const TEnumInfo& EnumInfo(TOwnerDrawStateFlag);

using TDrawItemEvent = TEvent<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = TEvent<void(TWinControl* Control, int Index, int& Height)>;

class TCustomListBox : public TWinControl {
public:
  explicit TCustomListBox(TComponent* owner);
  ~TCustomListBox() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* items) { items_->Assign(items); }
  void Clear() { items_->Clear(); }

  // The selected item, -1 for none; with MultiSelect the item with the focus.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // An index without an item raises EListError.
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  // With MultiSelect the number of selected items, otherwise -1.
  int SelCount() const;
  int TopIndex() const;
  void SetTopIndex(int index);

  // The height of every item (owner-drawn fixed), the default one (owner-drawn variable); a
  // standard list takes its height from the font.
  int ItemHeight() const;
  void SetItemHeight(int height);
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle style);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value);
  // With MultiSelect: Shift and Ctrl extend the selection instead of every click toggling.
  bool ExtendedSelect() const { return extendedSelect_; }
  void SetExtendedSelect(bool value);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  // More than 0: the items flow in columns of the client width divided by Columns, scrolled
  // sideways.
  int Columns() const { return columns_; }
  void SetColumns(int value);
  // The height shrinks to show whole items only.
  bool IntegralHeight() const { return integralHeight_; }
  void SetIntegralHeight(bool value);
  // Tab stops in dialog units (a quarter of the average character width); 0 keeps the default
  // of eight characters.
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);

  // The item at a point of the client area. Below the last item: -1 when existing, otherwise
  // the count.
  int ItemAtPos(TPoint pos, bool existing) const;
  // In client coordinates; the count gives the place after the last item.
  TRect ItemRect(int index) const;

  TCanvas* Canvas() { return &canvas_; }

  const TDrawItemEvent& OnDrawItem() const { return onDrawItem_; }
  void SetOnDrawItem(const TDrawItemEvent& e) { onDrawItem_ = e; }
  const TMeasureItemEvent& OnMeasureItem() const { return onMeasureItem_; }
  void SetOnMeasureItem(const TMeasureItemEvent& e) { onMeasureItem_ = e; }

  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& message) override;

  // Form files keep the items unless the list makes them itself.
  virtual bool StoresItems() const { return true; }

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void PaintWindow(HDC dc) override;
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  // An automatic list box picks the item pressed, then drags; a press on an item of a multiple
  // selection drags the selection as it is, and one that extends or toggles it only selects.
  void BeginAutoDrag(TShiftState shift, int x, int y) override;

  // Draws one item on the canvas, which is prepared with the selection's colours; the focus
  // rectangle follows. OnDrawItem when assigned, otherwise the text.
  virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
  // The height of an item of a variable list, asked when it is added.
  virtual void MeasureItem(int index, int& height);
  // The check state a check list shows before an item; it moves with the item.
  int ItemCheck(int index) const { return list_[static_cast<std::size_t>(index)].check; }
  void SetItemCheck(int index, int check) { list_[static_cast<std::size_t>(index)].check = check; }
  int ItemCount() const { return static_cast<int>(list_.size()); }
  // The selection changed through the mouse or the keyboard.
  void SelectionChanged() { Click(); }

private:
  struct Item {
    std::string text;
    LPARAM data = 0;
    bool selected = false;
    int height = 0;
    int check = 0;
  };
  bool ValidIndex(int index) const { return index >= 0 && index < ItemCount(); }
  LRESULT Query(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return const_cast<TCustomListBox*>(this)->Perform(msg, wParam, lParam);
  }

  // The list messages (ListBox.cpp).
  bool HandleListMessage(TMessage& message);
  LRESULT InsertItem(int index, const char* text);
  LRESULT DeleteItem(int index);
  void ResetContent();
  LRESULT SetCurSel(int index);
  LRESULT SetSel(bool select, int index);
  LRESULT FindString(int start, const char* text, bool exact) const;
  int SortedPlace(const std::string& text) const;
  void SortItems();

  // Layout and scrolling (ListBoxLayout.cpp).
  bool Variable() const { return style_ == lbOwnerDrawVariable; }
  int FontItemHeight() const;
  int HeightOf(int index) const;
  int RowsPerColumn() const;
  int ColumnWidth() const;
  TRect ItemRectOf(int index) const;
  int ItemFromPoint(TPoint p, bool& outside) const;
  int VisibleItems() const;
  int LastTopIndex() const;
  void ChangeTopIndex(int index);
  void MakeVisible(int index);
  void UpdateScrollBars();
  void Scroll(int bar, int code, int thumb);
  void ApplyIntegralHeight();
  void InvalidateItem(int index);

  // Input (ListBoxInput.cpp).
  void MoveCaret(int index, TShiftState shift);
  void SelectOnly(int index);
  void SelectRange(int from, int to);
  void SetCaret(int index);

  std::unique_ptr<TStrings> items_;
  TControlCanvas canvas_;
  BlockVector<Item> list_;  // a sorted list grows in the middle
  int caret_ = -1;
  int anchor_ = -1;
  int topIndex_ = 0;
  int itemHeight_ = 16;
  bool itemHeightSet_ = false;  // LB_SETITEMHEIGHT overrides the font's height
  int horizontalExtent_ = 0;
  int scrollX_ = 0;
  int columnWidth_ = 0;
  bool redraw_ = true;
  bool updatingBars_ = false;
  TListBoxStyle style_ = lbStandard;
  bool multiSelect_ = false;
  bool extendedSelect_ = true;
  bool sorted_ = false;
  int columns_ = 0;
  bool integralHeight_ = false;
  int tabWidth_ = 0;
  TBorderStyle borderStyle_ = bsSingle;
  TDrawItemEvent onDrawItem_;
  TMeasureItemEvent onMeasureItem_;
};

class TListBox : public TCustomListBox {
public:
  using TCustomListBox::TCustomListBox;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

// Draws text with its tabs expanded to stops every tabStop pixels from x.
void TabbedTextOut(TCanvas& canvas, int x, int y, const std::string& text, int tabStop);
// How wide TabbedTextOut draws the text.
int TabbedTextWidth(TCanvas& canvas, const std::string& text, int tabStop);

void RegisterListBoxClasses();
