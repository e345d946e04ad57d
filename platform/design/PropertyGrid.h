#pragma once
// The grid of an properties window: a row per property of the objects shown (those common to all
// of them when there are several), by name, the name on the left and the value on the right. A row with
// sub-properties has a +/- box that opens and closes them. The selected row edits its value in
// place: Enter commits, Esc takes back what was typed; a paAutoUpdate row (a caption) takes
// every key typed at once, and Esc puts back its value from before the typing. A row with a
// value list has a button that drops the list down (it closes, choosing nothing, when the focus
// goes elsewhere), a row with a dialog an ellipsis button that runs it (a colour has both); a
// double click on the value runs the dialog, or else takes the next value of the list. The
// vertical scroll bar, the wheel and the keys (arrows, Page Up/Down, Home, End) scroll the
// rows, keeping the selected one in view; the line between names and values can be dragged.
// Clicking another row commits what was typed. A value the property refuses is reported and the
// property keeps its value; a row that cannot be changed shows its value grey.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/design/PropertyEditors.h"
#include "platform/vcl/controls/Controls.h"

class TInplaceEdit;
class TDropDownList;
class TListBox;

class TPropertyGrid : public TCustomControl {
public:
  explicit TPropertyGrid(TComponent* owner);
  ~TPropertyGrid() override;
  void Dispatch(TMessage& message) override;

  // The objects whose properties are shown: the events only, or everything else.
  void SetObjects(std::vector<TObject*> objects, bool events);
  // Reads the values again, and the rows when the properties changed.
  void Refresh();

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // The row of a property by its path ("Font.Style.fsBold"), case ignored; -1 when not shown.
  int RowOf(const std::string& path) const;
  std::string RowPath(int row) const { return rows_.at(static_cast<std::size_t>(row)).path; }
  std::string RowValue(int row) const;
  TPropertyEditor& RowEditor(int row) const { return *rows_.at(static_cast<std::size_t>(row)).editor; }
  int SelectedRow() const { return selected_; }
  // Selects the row and scrolls it into view.
  void SelectRow(int row);
  // Where a row and its parts are, in client coordinates, while it is in view.
  TRect RowRect(int row) const;
  TRect ValueRect(int row) const;
  TRect ExpandBoxRect(int row) const;
  // The buttons of the selected row: the one dropping its value list, the ellipsis running its
  // dialog; empty when it has none.
  TRect ListButtonRect() const;
  TRect DialogButtonRect() const;
  // The list a value-list button drops down, shown under the selected row.
  TListBox& DropDownList() const;
  int RowHeight() const { return rowHeight_; }
  int SplitterX() const { return splitter_; }

  // Told around every change of a value, so that it can be undone; and after a value was
  // refused, with the message.
  std::function<void()> OnBeforeChange;
  std::function<void()> OnChanged;
  std::function<void(const std::string&)> OnError;

protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  LRESULT DialogCode() const override { return DLGC_WANTARROWS; }
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Resize() override;

private:
  friend class TInplaceEdit;
  friend class TDropDownList;
  struct TRow {
    std::unique_ptr<TPropertyEditor> editor;
    std::string path;
    int level = 0;
  };

  void BuildRows();
  void AddRows(std::vector<std::unique_ptr<TPropertyEditor>> editors, const std::string& prefix, int level);
  // Whether the row offers any way to change its value (else it is drawn grey).
  bool Editable(int row) const;
  bool Expandable(int row) const;
  bool Expanded(int row) const;
  void ToggleExpanded(int row);
  // Runs a change of the selected row's value through the change hooks; false when refused.
  bool Change(const std::function<void()>& change);
  bool Commit(const std::string& text);
  void Revert();
  // A key typed in the edit box of a paAutoUpdate row: the value takes the text at once.
  void Typed(const std::string& text);
  void CycleValue();
  // A double click on the selected value: the dialog, else the next value of the list; false
  // when the row has neither.
  bool DoubleClickValue();
  // Whether a click on the edit box at this time is the second of a double click whose first
  // selected the row; forgets the first.
  bool TakeFirstClick(DWORD time);
  void DropDown();
  void ListChosen();
  void CloseList();
  // Puts the edit box over the selected value; with its value read again unless it is being typed.
  void PlaceEditor(bool reload = true);
  int VisibleRows() const;
  void ScrollTo(int topRow);
  void UpdateScrollBar();
  bool OnSplitter(int x) const { return x >= splitter_ - 2 && x <= splitter_ + 2; }
  void PaintButton(TCanvas& canvas, const TRect& button, bool ellipsis);
  int RowAt(int y) const;

  std::vector<TObject*> objects_;
  bool events_ = false;
  std::vector<TRow> rows_;
  std::set<std::string> expanded_;  // paths, upper case
  int selected_ = -1;
  std::optional<DWORD> firstClick_;  // when the last click on a value selected its row
  int topRow_ = 0;
  int rowHeight_ = 16;
  int splitter_ = 100;
  bool splitterMoved_ = false;  // by the user: a new width keeps it
  bool draggingSplitter_ = false;
  // While a paAutoUpdate row is typed in: its values before the first key.
  std::optional<std::vector<TPropValue>> beforeTyping_;
  bool typing_ = false;  // a typed value being applied: the edit box keeps its text
  TInplaceEdit* edit_;
  TDropDownList* list_;
};
