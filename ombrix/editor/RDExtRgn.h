#pragma once
// The placement of an external region: its name, typed or chosen from the form's external
// regions, the point it is placed at and which of its edges or centres lies on that point.

#include <string>

#include "platform/vcl/forms/Forms.h"

class TBitBtn;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TStrings;

class TExtRgnEditDlg : public TForm {
public:
  explicit TExtRgnEditDlg(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // params is a "T" command without its "T" (anchors, x, y, name), or empty for a new one; the
  // names are offered in the region box. On OK the whole "T" command with the name as typed, on
  // cancel empty.
  std::string Execute(const std::string& params, const TStrings* names);
  // Asks before a name the list lacks, then wants x and y to be expressions.
  void BtnOKClick(TObject* sender);

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TEdit* EditX = nullptr;
  TEdit* EditY = nullptr;
  TComboBox* CBoxR = nullptr;
  TRadioGroup* RGroupH = nullptr;
  TRadioGroup* RGroupV = nullptr;
  TButton* BtnOK = nullptr;
  TBitBtn* BitBtn2 = nullptr;

private:
  bool NameListed() const;
};
