#pragma once
// The panels window: bevel panels and borders, raised and lowered, with all sides and with one
// side left out, and a panel and a border that overlap.

#include "kellib/controls/KelCtrls.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/Label.h"

class TPanelsForm : public TForm {
public:
  explicit TPanelsForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TGroupBox* GrpPanels = nullptr;
  TLabel* LblPanels = nullptr;
  TLabel* LblBorders = nullptr;
  TLabel* LblPanel = nullptr;
  TLabel* LblBorder = nullptr;
  TKelPanel* KelPanel1 = nullptr;
  TKelPanel* KelPanel2 = nullptr;
  TKelPanel* KelPanel3 = nullptr;
  TKelPanel* KelPanel4 = nullptr;
  TKelPanel* KelPanel5 = nullptr;
  TKelPanel* KelPanel6 = nullptr;
  TKelPanel* KelPanel7 = nullptr;
  TKelBorder* KelBorder1 = nullptr;
  TKelBorder* KelBorder2 = nullptr;
  TKelBorder* KelBorder3 = nullptr;
  TKelBorder* KelBorder4 = nullptr;
  TKelBorder* KelBorder5 = nullptr;
  TKelBorder* KelBorder6 = nullptr;
  TKelBorder* KelBorder7 = nullptr;
  TKelButton* DoneButton = nullptr;
};

extern TPanelsForm* PanelsForm;
