#pragma once
// The buttons window: the kinded push button with every kind but the Korean ones to choose, a
// caption of one's own for the custom kind, and the repeating speed button with its intervals.

#include "kellib/controls/KelCtrls.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/Spin.h"

class TButtonsForm : public TForm {
public:
  explicit TButtonsForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TGroupBox* GrpButton = nullptr;
  TKelButton* BtnDemo = nullptr;
  TLabel* LblKind = nullptr;
  TComboBox* CbxKind = nullptr;
  TLabel* LblCustomText = nullptr;
  TEdit* EdtCustomText = nullptr;
  TGroupBox* GrpSpeedButton = nullptr;
  TKelSpeedButton* BtnSpeedDemo = nullptr;
  TLabel* LblInitInterval = nullptr;
  TSpinEdit* EdtInitInterval = nullptr;
  TLabel* LblInterval = nullptr;
  TSpinEdit* EdtInterval = nullptr;
  TKelButton* DoneButton = nullptr;

  void FormCreate(TObject* Sender);
  void CbxKindChange(TObject* Sender);
  void EdtCustomTextChange(TObject* Sender);
  void EdtInitIntervalChange(TObject* Sender);
  void EdtIntervalChange(TObject* Sender);
  void BtnSpeedDemoClick(TObject* Sender);
};

extern TButtonsForm* ButtonsForm;
