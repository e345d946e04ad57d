#pragma once
// The list boxes window: a list box and a check list box with the same long and short items,
// each scrolling across as far as its widest item.

#include "kellib/controls/KelChLst.h"
#include "kellib/controls/KelCtrls.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/GroupBox.h"

class TListBoxesForm : public TForm {
public:
  explicit TListBoxesForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TGroupBox* GrpListBox = nullptr;
  TKelListBox* LbxDemo = nullptr;
  TGroupBox* GrpCheckListBox = nullptr;
  TKelCheckListBox* LbxCheckDemo = nullptr;
  TKelButton* DoneButton = nullptr;
};

extern TListBoxesForm* ListBoxesForm;
