#pragma once
// The combo box: a box showing one text with a button that drops a list of items below it. The
// editable style types into an edit inside the box; the list-only style shows the chosen item
// and takes letters as a search. The list is a list box of its own in a window over the screen.

#include <string>

#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/ListBox.h"

enum TComboBoxStyle { csDropDown, csDropDownList };
const TEnumInfo& EnumInfo(TComboBoxStyle);

class TCustomComboBox;

// The dropped list: it holds the combo box's items and tracks the pointer while it is shown.
class TComboListBox : public TCustomListBox {
public:
  TComboListBox(TCustomComboBox& combo);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  TCustomComboBox& combo_;
};

// The edit of the editable style: it leaves the combo box's keys to the combo box.
class TComboEdit : public TCustomEdit {
public:
  TComboEdit(TCustomComboBox& combo);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
  void Dispatch(TMessage& message) override;

  const TWinControl& ImeOwner() const override;

protected:
  void KeyDown(WORD& key, TShiftState shift) override;

private:
  TCustomComboBox& combo_;
};

class TCustomComboBox : public TWinControl {
public:
  explicit TCustomComboBox(TComponent* owner);
  ~TCustomComboBox() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TStrings* Items() const { return list_->Items(); }
  void SetItems(TStrings* items) { list_->Items()->Assign(items); }
  int ItemIndex() const { return list_->ItemIndex(); }
  void SetItemIndex(int index);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  // How many items the dropped list shows before it scrolls.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int value) { dropDownCount_ = std::max(1, value); }
  bool Sorted() const { return list_->Sorted(); }
  void SetSorted(bool value) { list_->SetSorted(value); }
  bool DroppedDown() const { return droppedDown_; }
  void SetDroppedDown(bool value);
  // The typed length limit of the editable style.
  int MaxLength() const { return edit_ ? edit_->MaxLength() : maxLength_; }
  void SetMaxLength(int value);

  TComboListBox& List() const { return *list_; }
  // The edit of the editable style; null for the list-only one.
  TCustomEdit* EditPart() const { return edit_; }

  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& e) { onChange_ = e; }
  const TNotifyEvent& OnDropDown() const { return onDropDown_; }
  void SetOnDropDown(const TNotifyEvent& e) { onDropDown_ = e; }

  // Form files keep the items and the chosen one unless the box makes them itself.
  virtual bool StoresItems() const { return true; }

  void SetBounds(int left, int top, int width, int height) override;
  void SetFocus() override;
  void Dispatch(TMessage& message) override;

protected:
  std::string GetText() const override;
  void SetTextBuffer(const std::string& text) override;
  void CreateParams(TCreateParams& params) override;
  void PaintWindow(HDC dc) override;
  // While the list is down, Enter and Esc close it rather than press the form's buttons.
  LRESULT DialogCode() const override {
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (droppedDown_ ? LRESULT{DLGC_WANTALLKEYS} : 0);
  }
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  virtual void Change();
  virtual void DropDown();

private:
  friend class TComboListBox;
  friend class TComboEdit;
  // The keys the box handles whichever part has the focus; true when taken.
  bool ComboKey(WORD key, TShiftState shift);
  // The user picked an item: it becomes the box's text.
  void Choose(int index);
  void ShowText();
  void EditChanged(TObject* sender);
  TRect ButtonRect() const;
  // Where the edit or the chosen item's text goes, beside the button.
  TRect TextRect() const;
  void PlaceEdit();
  void AdjustHeight();
  void CloseUp();

  TComboListBox* list_;
  TComboEdit* edit_ = nullptr;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
  bool droppedDown_ = false;
  int droppedIndex_ = -1;  // the item chosen, which the list's pointer tracking leaves alone
  bool settingText_ = false;  // the program sets the text: no OnChange
  TNotifyEvent onChange_, onDropDown_;
};

class TComboBox : public TCustomComboBox {
public:
  using TCustomComboBox::TCustomComboBox;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

void RegisterComboBoxClasses();
