#pragma once
// The colour grid window: the library's 16-colour picker, laid out across or down.

#include "kellib/controls/KelClGrd.h"
#include "kellib/controls/KelCtrls.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/GroupBox.h"

class TColorGridForm : public TForm {
public:
  explicit TColorGridForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TGroupBox* GrpColorGrid = nullptr;
  TKelColorGrid* ColorGrid = nullptr;
  TGroupBox* GrpOrientation = nullptr;
  TRadioButton* OptHorizontal = nullptr;
  TRadioButton* OptVertical = nullptr;
  TKelButton* DoneButton = nullptr;

  void OptHorizontalClick(TObject* Sender);
  void OptVerticalClick(TObject* Sender);
};

extern TColorGridForm* ColorGridForm;
