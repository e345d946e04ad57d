// The password and login dialogs and their windows. The input goes nowhere but into the
// dialog's properties: it is masked on the screen and the edits refuse to copy it.
#include "kellib/dialogs/KelDlgs.h"

#include "platform/core/ClassBuilder.h"

namespace {

constexpr char32_t kPasswordChar = U'*';

// A single-line edit of the window whose changes run the window's EditChange.
template <class F>
TEdit* CreateEntryEdit(F& form, const char* name, int left, int top, int width, int height) {
  auto* edit = new TEdit(&form);
  edit->SetName(name);
  edit->SetText("");  // naming a control also gives it its name as text
  edit->SetBounds(left, top, width, height);
  edit->SetOnChange(TNotifyEvent(&form, &F::EditChange));
  edit->SetParent(&form);
  return edit;
}

}  // namespace

TPasswordForm::TPasswordForm(TComponent* owner) : TCommonDialogForm(owner) {
  SetClientWidth(269);
  SetClientHeight(117);
  SetCaption(KelText(30511));
  CreateDialogBevel(12, 8, 244, 68);
  CreateDialogImage("KEYICON", 28, 24, 42, 42);
  PasswordEdit = CreateEntryEdit(*this, "PasswordEdit", 77, 39, 162, 21);
  PasswordEdit->SetPasswordChar(kPasswordChar);
  PasswordLabel = Named(CreateDialogLabel(30512, PasswordEdit, 77, 22, 162, 15), "PasswordLabel");
  OKButton = Named(CreateDialogButton(kbkOk, 13, 86, 78, 23), "OKButton");
  OKButton->SetEnabled(false);
  CancelButton = Named(CreateDialogButton(kbkCancel, 96, 86, 78, 23), "CancelButton");
  HelpButton = Named(CreateDialogButton(kbkHelp, 179, 86, 78, 23), "HelpButton");
}

void TPasswordForm::EditChange(TObject*) {
  OKButton->SetEnabled(!PasswordEdit->Text().empty() || allowEmptyPassword_);
}

TLoginForm::TLoginForm(TComponent* owner) : TCommonDialogForm(owner) {
  SetClientWidth(379);
  SetClientHeight(133);
  SetCaption(KelText(30513));
  CreateDialogBevel(12, 8, 354, 81);
  CreateDialogImage("KEYICON", 29, 24, 42, 42);
  UserNameEdit = CreateEntryEdit(*this, "UserNameEdit", 185, 24, 165, 21);
  UserNameLabel = Named(CreateDialogLabel(30514, UserNameEdit, 75, 28, 110, 15), "UserNameLabel");
  PasswordEdit = CreateEntryEdit(*this, "PasswordEdit", 185, 54, 165, 21);
  PasswordEdit->SetPasswordChar(kPasswordChar);
  PasswordLabel = Named(CreateDialogLabel(30515, PasswordEdit, 75, 58, 110, 15), "PasswordLabel");
  OKButton = Named(CreateDialogButton(kbkOk, 122, 100, 78, 23), "OKButton");
  OKButton->SetEnabled(false);
  CancelButton = Named(CreateDialogButton(kbkCancel, 205, 100, 78, 23), "CancelButton");
  HelpButton = Named(CreateDialogButton(kbkHelp, 288, 100, 78, 23), "HelpButton");
}

void TLoginForm::EditChange(TObject*) {
  OKButton->SetEnabled(!UserNameEdit->Text().empty() && (!PasswordEdit->Text().empty() || allowEmptyPassword_));
}

template <class F>
bool TKelPasswordEntryDialog::Run(F& form, std::initializer_list<std::pair<TEdit*, const std::string*>> prefill,
                                  std::initializer_list<std::pair<TControl*, int>> leftsWithoutHelp) {
  ApplyCaption(form, caption_);
  form.SetAllowEmptyPassword(allowEmptyPassword_);
  form.EditChange(&form);
  for (const auto& [edit, text] : prefill)
    if (!text->empty()) edit->SetText(*text);
  ApplyHelpContext(form, *form.HelpButton, leftsWithoutHelp);
  ApplyFont(form);
  ScaleToScreen(form, EntryDesignDpi);
  PlayDialogSound(SoundType());
  return form.ShowModal() == mrOk;
}

bool TKelPasswordDialog::Execute() {
  auto form = CreateDialogWindow<TPasswordForm>();
  Localize(*form, 11, {{form->CancelButton, kbkCancel}, {form->HelpButton, kbkHelp}});
  if (Localized()) form->PasswordLabel->SetCaption(LanguageText(12));
  const bool confirmed =
      Run(*form, {{form->PasswordEdit, &password_}}, {{form->OKButton, 96}, {form->CancelButton, 179}});
  password_ = confirmed ? form->PasswordEdit->Text() : std::string();
  return confirmed;
}

bool TKelLoginDialog::Execute() {
  auto form = CreateDialogWindow<TLoginForm>();
  // The Help button stays English in every language.
  Localize(*form, 13, {{form->CancelButton, kbkCancel}});
  if (Localized()) {
    form->UserNameLabel->SetCaption(LanguageText(14));
    form->PasswordLabel->SetCaption(LanguageText(15));
  }
  const bool confirmed = Run(*form, {{form->UserNameEdit, &userName_}, {form->PasswordEdit, &password_}},
                             {{form->OKButton, 205}, {form->CancelButton, 288}});
  userName_ = confirmed ? form->UserNameEdit->Text() : std::string();
  password_ = confirmed ? form->PasswordEdit->Text() : std::string();
  return confirmed;
}

// Form files

const TClassInfo& TPasswordForm::StaticClass() {
  using F = TPasswordForm;
  static const TClassInfo info =
      TClassBuilder<F>("TPasswordForm", TCommonDialogForm::StaticClass())
          .Property("PasswordLabel", &F::PasswordLabel, FieldSetter(&F::PasswordLabel)).Stored(false)
          .Property("PasswordEdit", &F::PasswordEdit, FieldSetter(&F::PasswordEdit)).Stored(false)
          .Property("OKButton", &F::OKButton, FieldSetter(&F::OKButton)).Stored(false)
          .Property("CancelButton", &F::CancelButton, FieldSetter(&F::CancelButton)).Stored(false)
          .Property("HelpButton", &F::HelpButton, FieldSetter(&F::HelpButton)).Stored(false)
          .Method("EditChange", &F::EditChange)
          .Build();
  return info;
}

const TClassInfo& TLoginForm::StaticClass() {
  using F = TLoginForm;
  static const TClassInfo info =
      TClassBuilder<F>("TLoginForm", TCommonDialogForm::StaticClass())
          .Property("UserNameLabel", &F::UserNameLabel, FieldSetter(&F::UserNameLabel)).Stored(false)
          .Property("UserNameEdit", &F::UserNameEdit, FieldSetter(&F::UserNameEdit)).Stored(false)
          .Property("PasswordLabel", &F::PasswordLabel, FieldSetter(&F::PasswordLabel)).Stored(false)
          .Property("PasswordEdit", &F::PasswordEdit, FieldSetter(&F::PasswordEdit)).Stored(false)
          .Property("OKButton", &F::OKButton, FieldSetter(&F::OKButton)).Stored(false)
          .Property("CancelButton", &F::CancelButton, FieldSetter(&F::CancelButton)).Stored(false)
          .Property("HelpButton", &F::HelpButton, FieldSetter(&F::HelpButton)).Stored(false)
          .Method("EditChange", &F::EditChange)
          .Build();
  return info;
}

namespace {

// The published properties of both entry dialogs; the passwords are not stored with a form.
template <class D>
TClassInfo EntryDialogClass(const char* className) {
  return TClassBuilder<D>(className, TKelCommonDialog::StaticClass())
      .Property("Caption", &D::Caption, &D::SetCaption)
      .Property("AllowEmptyPassword", &D::AllowEmptyPassword, &D::SetAllowEmptyPassword)
      .Publish("Font", "ParentFont")
      .Build();
}

}  // namespace

const TClassInfo& TKelPasswordDialog::StaticClass() {
  static const TClassInfo info = EntryDialogClass<TKelPasswordDialog>("TKelPasswordDialog");
  return info;
}

const TClassInfo& TKelLoginDialog::StaticClass() {
  static const TClassInfo info = EntryDialogClass<TKelLoginDialog>("TKelLoginDialog");
  return info;
}
