// The confirmation, warning, information and stop dialogs.
#include "kellib/dialogs/KelDlgs.h"

#include "platform/core/ClassBuilder.h"

namespace {

constexpr int kIconWidth = 48, kIconHeight = 64;

// A scaled window keeps its icon at the bitmap's size, centred on the bevel's lower half as
// the layouts place it.
void KeepIconSize(TImage& image, const TBevel& bevel) {
  image.SetBounds(image.Left(), (bevel.Top() + bevel.Height() - kIconHeight) / 2, kIconWidth, kIconHeight);
}

}  // namespace

bool TKelConfirmDialog::Execute() {
  auto form = CreateDialogWindow<TConfirmForm>();
  form->ConditionLabel->SetCaption(condition_);
  form->DescriptionLabel->SetCaption(description_);
  form->QuestionLabel->SetCaption(question_);
  Localize(*form, 7,
           {{form->YesButton, kbkYes}, {form->NoButton, kbkNo}, {form->CancelButton, kbkCancel},
            {form->HelpButton, kbkHelp}});
  ApplyCaption(*form, caption_);
  ApplyHelpContext(*form, *form->HelpButton,
                   {{form->YesButton, 65}, {form->NoButton, 175}, {form->CancelButton, 285}});
  ApplyFont(*form);
  if (ScaleToScreen(*form, MessageDesignDpi)) KeepIconSize(*form->Image, *form->Bevel);
  PlayDialogSound(SoundType());
  const TModalResult result = form->ShowModal();
  cancelled_ = result == mrCancel;
  return result == mrYes;
}

template <class F>
TModalResult TKelMessageDialog::Run(F& form, TKelLabel& messageLabel, int captionItem, TButtonFamilies buttons,
                                    std::initializer_list<std::pair<TControl*, int>> leftsWithoutHelp) {
  messageLabel.SetCaption(message_);
  messageLabel.SetAlignment(alignment_);
  messageLabel.SetVerticalAlignment(verticalAlignment_);
  Localize(form, captionItem, buttons);
  ApplyCaption(form, caption_);
  ApplyHelpContext(form, *form.HelpButton, leftsWithoutHelp);
  ApplyFont(form);
  if (ScaleToScreen(form, MessageDesignDpi)) KeepIconSize(*form.Image, *form.Bevel);
  PlayDialogSound(SoundType());
  return form.ShowModal();
}

bool TKelWarningDialog::Execute() {
  auto form = CreateDialogWindow<TWarningForm>();
  return Run(*form, *form->WarningLabel, 8,
             {{form->CancelButton, kbkCancel}, {form->HelpButton, kbkHelp}},
             {{form->OKButton, 93}, {form->CancelButton, 208}}) == mrOk;
}

void TKelInfoDialog::Execute() {
  auto form = CreateDialogWindow<TInfoForm>();
  Run(*form, *form->InfoLabel, 9, {{form->HelpButton, kbkHelp}}, {{form->OKButton, 151}});
}

void TKelStopDialog::Execute() {
  auto form = CreateDialogWindow<TStopForm>();
  Run(*form, *form->StopLabel, 10, {{form->HelpButton, kbkHelp}, {form->CancelButton, kbkCancel}},
      {{form->CancelButton, 151}});
}

// Form files: each dialog lists its own properties after the shared three, in its order.

const TClassInfo& TKelConfirmDialog::StaticClass() {
  using D = TKelConfirmDialog;
  static const TClassInfo info = TClassBuilder<D>("TKelConfirmDialog", TKelCommonDialog::StaticClass())
                                     .Property("Caption", &D::Caption, &D::SetCaption)
                                     .Property("Condition", &D::Condition, &D::SetCondition)
                                     .Property("Description", &D::Description, &D::SetDescription)
                                     .Property("Question", &D::Question, &D::SetQuestion)
                                     .Publish("Font", "ParentFont")
                                     .Build();
  return info;
}

namespace {

// The published properties of a message dialog whose message property is messageName.
template <class D>
TClassInfo MessageDialogClass(const char* className, const char* messageName,
                              const std::string& (D::*message)() const, void (D::*setMessage)(const std::string&)) {
  return TClassBuilder<D>(className, TKelCommonDialog::StaticClass())
      .Property("Caption", &D::Caption, &D::SetCaption)
      .Property(messageName, message, setMessage)
      .Property("Alignment", &D::Alignment, &D::SetAlignment)
      .Property("VerticalAlignment", &D::VerticalAlignment, &D::SetVerticalAlignment).Default(vaCenter)
      .Publish("Font", "ParentFont")
      .Build();
}

}  // namespace

const TClassInfo& TKelWarningDialog::StaticClass() {
  static const TClassInfo info = MessageDialogClass<TKelWarningDialog>(
      "TKelWarningDialog", "WarningMessage", &TKelWarningDialog::WarningMessage, &TKelWarningDialog::SetWarningMessage);
  return info;
}

const TClassInfo& TKelInfoDialog::StaticClass() {
  static const TClassInfo info = MessageDialogClass<TKelInfoDialog>(
      "TKelInfoDialog", "InfoMessage", &TKelInfoDialog::InfoMessage, &TKelInfoDialog::SetInfoMessage);
  return info;
}

const TClassInfo& TKelStopDialog::StaticClass() {
  static const TClassInfo info = MessageDialogClass<TKelStopDialog>(
      "TKelStopDialog", "StopMessage", &TKelStopDialog::StopMessage, &TKelStopDialog::SetStopMessage);
  return info;
}
