#pragma once
// The points of a polygon and its fill rule. The list shows the points in order, x and y in two
// columns, and ends with a blank terminator item; a point is added in front of the selected item
// and can be moved up and down.

#include <string>

#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/ListBox.h"

class TBitBtn;
class TButton;
class TEdit;
class TLabel;
class TRadioGroup;

class TPolyEditDlg : public TForm {
public:
  explicit TPolyEditDlg(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // params is the whole command, "L" or "W" and the points; a new polygon is just "L". On OK
  // the fill letter and the points joined by commas, on cancel empty.
  std::string Execute(const std::string& params);

  void BtnAddClick(TObject* sender);
  void BtnDelClick(TObject* sender);
  void BtnUpClick(TObject* sender);
  void BtnDownClick(TObject* sender);
  void BtnOKClick(TObject* sender);
  void ListBoxDrawItem(TWinControl* control, int index, TRect rect, TOwnerDrawState state);

  TListBox* ListBox = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TEdit* EditX = nullptr;
  TEdit* EditY = nullptr;
  TButton* BtnAdd = nullptr;
  TButton* BtnDel = nullptr;
  TBitBtn* BtnUp = nullptr;
  TBitBtn* BtnDown = nullptr;
  TRadioGroup* RGroupF = nullptr;
  TButton* BtnOK = nullptr;
  TBitBtn* BtnCancel = nullptr;

private:
  int Terminator() const;
  void Swap(int a, int b);
};
