// The windows of the confirmation, warning, information and stop dialogs, built in code at
// 120 dpi in English; the dialogs change their texts for other languages.
#include "kellib/dialogs/KelDlgs.h"

#include "platform/core/ClassBuilder.h"

TConfirmForm::TConfirmForm(TComponent* owner) : TCommonDialogForm(owner) {
  SetClientWidth(450);
  SetClientHeight(218);
  SetCaption(KelText(30507));
  Bevel = Named(CreateDialogBevel(10, 10, 429, 156), "Bevel");
  Image = Named(CreateDialogImage("QUESTIONICON", 15, 51, 48, 64), "Image");
  ConditionLabel = Named(CreateDialogLabel(0, nullptr, 70, 25, 356, 36), "ConditionLabel");
  DescriptionLabel = Named(CreateDialogLabel(0, nullptr, 110, 72, 316, 36), "DescriptionLabel");
  QuestionLabel = Named(CreateDialogLabel(0, nullptr, 70, 120, 356, 36), "QuestionLabel");
  YesButton = Named(CreateDialogButton(kbkYes, 10, 177), "YesButton");
  NoButton = Named(CreateDialogButton(kbkNo, 120, 177), "NoButton");
  CancelButton = Named(CreateDialogButton(kbkCancel, 230, 177), "CancelButton");
  HelpButton = Named(CreateDialogButton(kbkHelp, 340, 177), "HelpButton");
}

const TClassInfo& TConfirmForm::StaticClass() {
  using F = TConfirmForm;
  static const TClassInfo info =
      TClassBuilder<F>("TConfirmForm", TCommonDialogForm::StaticClass())
          .Property("Bevel", &F::Bevel, FieldSetter(&F::Bevel)).Stored(false)
          .Property("Image", &F::Image, FieldSetter(&F::Image)).Stored(false)
          .Property("ConditionLabel", &F::ConditionLabel, FieldSetter(&F::ConditionLabel)).Stored(false)
          .Property("DescriptionLabel", &F::DescriptionLabel, FieldSetter(&F::DescriptionLabel)).Stored(false)
          .Property("QuestionLabel", &F::QuestionLabel, FieldSetter(&F::QuestionLabel)).Stored(false)
          .Property("YesButton", &F::YesButton, FieldSetter(&F::YesButton)).Stored(false)
          .Property("NoButton", &F::NoButton, FieldSetter(&F::NoButton)).Stored(false)
          .Property("CancelButton", &F::CancelButton, FieldSetter(&F::CancelButton)).Stored(false)
          .Property("HelpButton", &F::HelpButton, FieldSetter(&F::HelpButton)).Stored(false)
          .Build();
  return info;
}

TWarningForm::TWarningForm(TComponent* owner) : TCommonDialogForm(owner) {
  SetClientWidth(402);
  SetClientHeight(169);
  SetCaption(KelText(30508));
  Bevel = Named(CreateDialogBevel(10, 10, 381, 106), "Bevel");
  Image = Named(CreateDialogImage("EXCLAMATIONICON", 15, 29, 48, 64), "Image");
  WarningLabel = Named(CreateDialogLabel(0, nullptr, 70, 20, 311, 86), "WarningLabel");
  OKButton = Named(CreateDialogButton(kbkOk, 36, 128), "OKButton");
  CancelButton = Named(CreateDialogButton(kbkCancel, 151, 128), "CancelButton");
  HelpButton = Named(CreateDialogButton(kbkHelp, 266, 128), "HelpButton");
}

const TClassInfo& TWarningForm::StaticClass() {
  using F = TWarningForm;
  static const TClassInfo info =
      TClassBuilder<F>("TWarningForm", TCommonDialogForm::StaticClass())
          .Property("Bevel", &F::Bevel, FieldSetter(&F::Bevel)).Stored(false)
          .Property("Image", &F::Image, FieldSetter(&F::Image)).Stored(false)
          .Property("WarningLabel", &F::WarningLabel, FieldSetter(&F::WarningLabel)).Stored(false)
          .Property("OKButton", &F::OKButton, FieldSetter(&F::OKButton)).Stored(false)
          .Property("CancelButton", &F::CancelButton, FieldSetter(&F::CancelButton)).Stored(false)
          .Property("HelpButton", &F::HelpButton, FieldSetter(&F::HelpButton)).Stored(false)
          .Build();
  return info;
}

TInfoForm::TInfoForm(TComponent* owner) : TCommonDialogForm(owner) {
  SetClientWidth(402);
  SetClientHeight(169);
  SetCaption(KelText(30509));
  Bevel = Named(CreateDialogBevel(10, 10, 381, 106), "Bevel");
  Image = Named(CreateDialogImage("INFORMATIONICON", 15, 29, 48, 64), "Image");
  InfoLabel = Named(CreateDialogLabel(0, nullptr, 70, 20, 311, 86), "InfoLabel");
  OKButton = Named(CreateDialogButton(kbkOk, 94, 128), "OKButton");
  HelpButton = Named(CreateDialogButton(kbkHelp, 208, 128), "HelpButton");
}

const TClassInfo& TInfoForm::StaticClass() {
  using F = TInfoForm;
  static const TClassInfo info =
      TClassBuilder<F>("TInfoForm", TCommonDialogForm::StaticClass())
          .Property("Bevel", &F::Bevel, FieldSetter(&F::Bevel)).Stored(false)
          .Property("Image", &F::Image, FieldSetter(&F::Image)).Stored(false)
          .Property("InfoLabel", &F::InfoLabel, FieldSetter(&F::InfoLabel)).Stored(false)
          .Property("OKButton", &F::OKButton, FieldSetter(&F::OKButton)).Stored(false)
          .Property("HelpButton", &F::HelpButton, FieldSetter(&F::HelpButton)).Stored(false)
          .Build();
  return info;
}

TStopForm::TStopForm(TComponent* owner) : TCommonDialogForm(owner) {
  SetClientWidth(402);
  SetClientHeight(169);
  SetCaption(KelText(30510));
  Bevel = Named(CreateDialogBevel(10, 10, 381, 106), "Bevel");
  Image = Named(CreateDialogImage("STOPICON", 15, 29, 48, 64), "Image");
  StopLabel = Named(CreateDialogLabel(0, nullptr, 70, 20, 311, 86), "StopLabel");
  CancelButton = Named(CreateDialogButton(kbkCancel, 94, 128), "CancelButton");
  HelpButton = Named(CreateDialogButton(kbkHelp, 208, 128), "HelpButton");
}

const TClassInfo& TStopForm::StaticClass() {
  using F = TStopForm;
  static const TClassInfo info =
      TClassBuilder<F>("TStopForm", TCommonDialogForm::StaticClass())
          .Property("Bevel", &F::Bevel, FieldSetter(&F::Bevel)).Stored(false)
          .Property("Image", &F::Image, FieldSetter(&F::Image)).Stored(false)
          .Property("StopLabel", &F::StopLabel, FieldSetter(&F::StopLabel)).Stored(false)
          .Property("CancelButton", &F::CancelButton, FieldSetter(&F::CancelButton)).Stored(false)
          .Property("HelpButton", &F::HelpButton, FieldSetter(&F::HelpButton)).Stored(false)
          .Build();
  return info;
}
