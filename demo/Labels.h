#pragma once
// The labels window: the effect label with every setting of its look on spin edits, radio
// groups and the font and colour dialogs; the clock label with its format and style; and the
// hyperlink labels.

#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/KelUrl.h"
#include "platform/vcl/dialogs/ColorDialog.h"
#include "platform/vcl/dialogs/FontDialog.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Bevel.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/Image.h"
#include "platform/vcl/stdctrls/Spin.h"
#include "platform/vcl/stdctrls/TabNotBk.h"

class TLabelsForm : public TForm {
public:
  explicit TLabelsForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TTabbedNotebook* Notebook = nullptr;
  TKelButton* DoneButton = nullptr;
  TFontDialog* FontDialog = nullptr;
  TColorDialog* ColorDialog = nullptr;
  // KelLabel
  TBevel* DemoBevel = nullptr;
  TKelLabel* DemoLabel = nullptr;
  TKelLabel* AngleLabel = nullptr;
  TSpinEdit* AngleEdit = nullptr;
  TKelLabel* ShadowSizeLabel = nullptr;
  TSpinEdit* ShadowSizeEdit = nullptr;
  TKelLabel* ShadowDepthLabel = nullptr;
  TSpinEdit* ShadowDepthEdit = nullptr;
  TKelLabel* HighlightDepthLabel = nullptr;
  TSpinEdit* HighlightDepthEdit = nullptr;
  TKelLabel* OffsetXLabel = nullptr;
  TSpinEdit* OffsetXEdit = nullptr;
  TKelLabel* OffsetYLabel = nullptr;
  TSpinEdit* OffsetYEdit = nullptr;
  TGroupBox* ShadowStyleRadioGroup = nullptr;
  TRadioButton* CustomRadioButton = nullptr;
  TRadioButton* NoneRadioButton = nullptr;
  TRadioButton* RaisedRadioButton = nullptr;
  TRadioButton* RaisedColorRadioButton = nullptr;
  TRadioButton* RaisedShadowRadioButton = nullptr;
  TRadioButton* ThickRaisedShadowRadioButton = nullptr;
  TRadioButton* RecessedRadioButton = nullptr;
  TRadioButton* RecessedColorRadioButton = nullptr;
  TRadioButton* RecessedShadowRadioButton = nullptr;
  TRadioButton* ShadowRadioButton = nullptr;
  TRadioButton* ThickShadowRadioButton = nullptr;
  TGroupBox* ShadowDirectionRadioGroup = nullptr;
  TGroupBox* AlignmentRadioGroup = nullptr;
  TKelButton* FontButton = nullptr;
  TKelButton* ShadowColorButton = nullptr;
  // KelClockLabel
  TImage* ClockImage = nullptr;
  TGroupBox* ClockGroup = nullptr;
  TKelClockLabel* ClockLabel = nullptr;
  TGroupBox* ClockOptionsGroup = nullptr;
  TKelLabel* FormatLabel = nullptr;
  TComboBox* FormatComboBox = nullptr;
  TKelLabel* ShadowStyleLabel = nullptr;
  TComboBox* ShadowStyleComboBox = nullptr;
  // KelUrlLabel
  TKelBorder* BrdUrlLabels = nullptr;
  TKelLabel* LblFeelFree = nullptr;
  TLabel* LblEmailCaption = nullptr;
  TKelUrlLabel* LblEmail = nullptr;
  TLabel* LblHomePageCaption = nullptr;
  TKelUrlLabel* LblHomePage = nullptr;

  void FormCreate(TObject* Sender);
  void AngleEditChange(TObject* Sender);
  void ShadowSizeEditChange(TObject* Sender);
  void ShadowDepthEditChange(TObject* Sender);
  void HighlightDepthEditChange(TObject* Sender);
  void OffsetXEditChange(TObject* Sender);
  void OffsetYEditChange(TObject* Sender);
  void ShadowStyleRadioGroupClick(TObject* Sender);
  void ShadowDirectionRadioGroupClick(TObject* Sender);
  void AlignmentRadioGroupClick(TObject* Sender);
  void ShadowColorButtonClick(TObject* Sender);
  void FontButtonClick(TObject* Sender);
  void FormatComboBoxChange(TObject* Sender);
  void ShadowStyleComboBoxChange(TObject* Sender);

private:
  // The controls that only the Custom style uses.
  void EnableCustomControls(bool enabled);
};

extern TLabelsForm* LabelsForm;
