#include "demo/Labels.h"

#include <array>
#include <utility>

#include "demo/BoundedValue.h"
#include "demo/FormFields.h"

TLabelsForm* LabelsForm = nullptr;

namespace {

int SenderTabOrder(TObject* sender) { return static_cast<TWinControl*>(sender)->TabOrder(); }

}  // namespace

TLabelsForm::TLabelsForm(TComponent* owner) : TForm(owner) { ReadDesign(); }

const TClassInfo& TLabelsForm::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TLabelsForm> b("TLabelsForm", TForm::StaticClass());
    PublishField(b, "Notebook", &TLabelsForm::Notebook);
    PublishField(b, "DoneButton", &TLabelsForm::DoneButton);
    PublishField(b, "FontDialog", &TLabelsForm::FontDialog);
    PublishField(b, "ColorDialog", &TLabelsForm::ColorDialog);
    PublishField(b, "DemoBevel", &TLabelsForm::DemoBevel);
    PublishField(b, "DemoLabel", &TLabelsForm::DemoLabel);
    PublishField(b, "AngleLabel", &TLabelsForm::AngleLabel);
    PublishField(b, "AngleEdit", &TLabelsForm::AngleEdit);
    PublishField(b, "ShadowSizeLabel", &TLabelsForm::ShadowSizeLabel);
    PublishField(b, "ShadowSizeEdit", &TLabelsForm::ShadowSizeEdit);
    PublishField(b, "ShadowDepthLabel", &TLabelsForm::ShadowDepthLabel);
    PublishField(b, "ShadowDepthEdit", &TLabelsForm::ShadowDepthEdit);
    PublishField(b, "HighlightDepthLabel", &TLabelsForm::HighlightDepthLabel);
    PublishField(b, "HighlightDepthEdit", &TLabelsForm::HighlightDepthEdit);
    PublishField(b, "OffsetXLabel", &TLabelsForm::OffsetXLabel);
    PublishField(b, "OffsetXEdit", &TLabelsForm::OffsetXEdit);
    PublishField(b, "OffsetYLabel", &TLabelsForm::OffsetYLabel);
    PublishField(b, "OffsetYEdit", &TLabelsForm::OffsetYEdit);
    PublishField(b, "ShadowStyleRadioGroup", &TLabelsForm::ShadowStyleRadioGroup);
    PublishField(b, "CustomRadioButton", &TLabelsForm::CustomRadioButton);
    PublishField(b, "NoneRadioButton", &TLabelsForm::NoneRadioButton);
    PublishField(b, "RaisedRadioButton", &TLabelsForm::RaisedRadioButton);
    PublishField(b, "RaisedColorRadioButton", &TLabelsForm::RaisedColorRadioButton);
    PublishField(b, "RaisedShadowRadioButton", &TLabelsForm::RaisedShadowRadioButton);
    PublishField(b, "ThickRaisedShadowRadioButton", &TLabelsForm::ThickRaisedShadowRadioButton);
    PublishField(b, "RecessedRadioButton", &TLabelsForm::RecessedRadioButton);
    PublishField(b, "RecessedColorRadioButton", &TLabelsForm::RecessedColorRadioButton);
    PublishField(b, "RecessedShadowRadioButton", &TLabelsForm::RecessedShadowRadioButton);
    PublishField(b, "ShadowRadioButton", &TLabelsForm::ShadowRadioButton);
    PublishField(b, "ThickShadowRadioButton", &TLabelsForm::ThickShadowRadioButton);
    PublishField(b, "ShadowDirectionRadioGroup", &TLabelsForm::ShadowDirectionRadioGroup);
    PublishField(b, "AlignmentRadioGroup", &TLabelsForm::AlignmentRadioGroup);
    PublishField(b, "FontButton", &TLabelsForm::FontButton);
    PublishField(b, "ShadowColorButton", &TLabelsForm::ShadowColorButton);
    PublishField(b, "ClockImage", &TLabelsForm::ClockImage);
    PublishField(b, "ClockGroup", &TLabelsForm::ClockGroup);
    PublishField(b, "ClockLabel", &TLabelsForm::ClockLabel);
    PublishField(b, "ClockOptionsGroup", &TLabelsForm::ClockOptionsGroup);
    PublishField(b, "FormatLabel", &TLabelsForm::FormatLabel);
    PublishField(b, "FormatComboBox", &TLabelsForm::FormatComboBox);
    PublishField(b, "ShadowStyleLabel", &TLabelsForm::ShadowStyleLabel);
    PublishField(b, "ShadowStyleComboBox", &TLabelsForm::ShadowStyleComboBox);
    PublishField(b, "BrdUrlLabels", &TLabelsForm::BrdUrlLabels);
    PublishField(b, "LblFeelFree", &TLabelsForm::LblFeelFree);
    PublishField(b, "LblEmailCaption", &TLabelsForm::LblEmailCaption);
    PublishField(b, "LblEmail", &TLabelsForm::LblEmail);
    PublishField(b, "LblHomePageCaption", &TLabelsForm::LblHomePageCaption);
    PublishField(b, "LblHomePage", &TLabelsForm::LblHomePage);
    b.Method("FormCreate", &TLabelsForm::FormCreate);
    b.Method("AngleEditChange", &TLabelsForm::AngleEditChange);
    b.Method("ShadowSizeEditChange", &TLabelsForm::ShadowSizeEditChange);
    b.Method("ShadowDepthEditChange", &TLabelsForm::ShadowDepthEditChange);
    b.Method("HighlightDepthEditChange", &TLabelsForm::HighlightDepthEditChange);
    b.Method("OffsetXEditChange", &TLabelsForm::OffsetXEditChange);
    b.Method("OffsetYEditChange", &TLabelsForm::OffsetYEditChange);
    b.Method("ShadowStyleRadioGroupClick", &TLabelsForm::ShadowStyleRadioGroupClick);
    b.Method("ShadowDirectionRadioGroupClick", &TLabelsForm::ShadowDirectionRadioGroupClick);
    b.Method("AlignmentRadioGroupClick", &TLabelsForm::AlignmentRadioGroupClick);
    b.Method("ShadowColorButtonClick", &TLabelsForm::ShadowColorButtonClick);
    b.Method("FontButtonClick", &TLabelsForm::FontButtonClick);
    b.Method("FormatComboBoxChange", &TLabelsForm::FormatComboBoxChange);
    b.Method("ShadowStyleComboBoxChange", &TLabelsForm::ShadowStyleComboBoxChange);
    return b.Build();
  }();
  return info;
}

// The clock's style list starts on "Raised", which the clock does not take until one is chosen.
void TLabelsForm::FormCreate(TObject*) { ShadowStyleComboBox->SetItemIndex(1); }

void TLabelsForm::AngleEditChange(TObject*) { DemoLabel->SetAngle(BoundedValue(*AngleEdit)); }

void TLabelsForm::ShadowSizeEditChange(TObject*) {
  DemoLabel->SetShadowSize(static_cast<TShadowSize>(BoundedValue(*ShadowSizeEdit)));
}

void TLabelsForm::ShadowDepthEditChange(TObject*) {
  DemoLabel->SetShadowDepth(static_cast<TShadowDepth>(BoundedValue(*ShadowDepthEdit)));
}

void TLabelsForm::HighlightDepthEditChange(TObject*) {
  DemoLabel->SetHighlightDepth(BoundedValue(*HighlightDepthEdit));
}

void TLabelsForm::OffsetXEditChange(TObject*) { DemoLabel->SetOffsetX(BoundedValue(*OffsetXEdit)); }

void TLabelsForm::OffsetYEditChange(TObject*) { DemoLabel->SetOffsetY(BoundedValue(*OffsetYEdit)); }

void TLabelsForm::EnableCustomControls(bool enabled) {
  for (TControl* control : std::initializer_list<TControl*>{
           ShadowSizeLabel, ShadowSizeEdit, ShadowDepthLabel, ShadowDepthEdit, HighlightDepthLabel,
           HighlightDepthEdit, ShadowColorButton})
    control->SetEnabled(enabled);
  for (int i = 0; i < ShadowDirectionRadioGroup->ControlCount(); ++i)
    ShadowDirectionRadioGroup->Controls(i)->SetEnabled(enabled);
}

void TLabelsForm::ShadowStyleRadioGroupClick(TObject* Sender) {
  // The colour styles draw the text in the face colour; any other style shows it navy again.
  if (DemoLabel->ShadowStyle() == ssRaisedColor || DemoLabel->ShadowStyle() == ssRecessedColor)
    DemoLabel->Font()->SetColor(clNavy);
  const int style = SenderTabOrder(Sender);
  if (style == 0) {
    EnableCustomControls(true);
    DemoLabel->SetShadowSize(static_cast<TShadowSize>(BoundedValue(*ShadowSizeEdit)));
    DemoLabel->SetShadowDepth(static_cast<TShadowDepth>(BoundedValue(*ShadowDepthEdit)));
  } else {
    // The buttons follow the styles' order, except that None comes where ssCustom stands.
    DemoLabel->SetShadowStyle(style == 1 ? ssNone : static_cast<TShadowStyle>(style));
    EnableCustomControls(false);
  }
}

void TLabelsForm::ShadowDirectionRadioGroupClick(TObject* Sender) {
  static constexpr std::array<TDirection, 8> directions = {drUpLeft,  drUp,       drUpRight, drLeft,
                                                           drRight,   drDownLeft, drDown,    drDownRight};
  DemoLabel->SetShadowDirection(directions.at(static_cast<std::size_t>(SenderTabOrder(Sender))));
}

void TLabelsForm::AlignmentRadioGroupClick(TObject* Sender) {
  static constexpr std::array<TAlignment, 3> across = {taLeftJustify, taCenter, taRightJustify};
  static constexpr std::array<TVerticalAlignment, 3> down = {vaTop, vaCenter, vaBottom};
  const auto place = static_cast<std::size_t>(SenderTabOrder(Sender));
  DemoLabel->SetAlignment(across.at(place % 3));
  DemoLabel->SetVerticalAlignment(down.at(place / 3));
}

void TLabelsForm::ShadowColorButtonClick(TObject*) {
  if (ColorDialog->Execute()) DemoLabel->SetShadowColor(ColorDialog->Color());
}

void TLabelsForm::FontButtonClick(TObject*) {
  if (FontDialog->Execute()) DemoLabel->Font()->Assign(FontDialog->Font());
}

void TLabelsForm::FormatComboBoxChange(TObject*) { ClockLabel->SetFormat(FormatComboBox->Text()); }

void TLabelsForm::ShadowStyleComboBoxChange(TObject*) {
  static constexpr std::array<TShadowStyle, 5> styles = {ssNone, ssRaised, ssRecessed, ssShadow, ssThickShadow};
  const int index = ShadowStyleComboBox->ItemIndex();
  if (index >= 0) ClockLabel->SetShadowStyle(styles.at(static_cast<std::size_t>(index)));
}
