// The base of the dialog components and of their windows, and the steps of Execute they share.
#include "kellib/dialogs/KelDlgs.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Resources.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/user/Screen.h"

const TEnumInfo& EnumInfo(TSoundType) {
  static const TEnumInfo info("TSoundType", {"stNoSound", "stStandart", "stAsterisk", "stExclamation",
                                             "stSystemHand", "stQuestion", "stDefault"});
  return info;
}

// TCommonDialogForm

TCommonDialogForm::TCommonDialogForm(TComponent* owner) : TDialogForm(owner) {}

const TClassInfo& TCommonDialogForm::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCommonDialogForm>("TCommonDialogForm", TForm::StaticClass()).Build();
  return info;
}

TKelLabel* TCommonDialogForm::CreateDialogLabel(int textId, TWinControl* focusControl, int left, int top,
                                                int width, int height) {
  auto* label = new TKelLabel(this);
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetBounds(left, top, width, height);
  label->SetCaption(textId != 0 ? KelText(textId) : std::string());
  label->SetFocusControl(focusControl);
  label->SetParent(this);
  return label;
}

TKelButton* TCommonDialogForm::CreateDialogButton(TKelButtonKind kind, int left, int top, int width,
                                                  int height) {
  auto* button = new TKelButton(this);
  button->SetBounds(left, top, width, height);
  button->SetKind(kind);
  button->SetParent(this);
  return button;
}

TBevel* TCommonDialogForm::CreateDialogBevel(int left, int top, int width, int height) {
  auto* bevel = new TBevel(this);
  bevel->SetShape(bsFrame);
  bevel->SetBounds(left, top, width, height);
  bevel->SetParent(this);
  return bevel;
}

TImage* TCommonDialogForm::CreateDialogImage(const char* bitmapName, int left, int top, int width, int height) {
  auto* image = new TImage(this);
  image->SetTransparent(true);
  image->SetBounds(left, top, width, height);
  if (FindResource(HInstance(), bitmapName, RT_BITMAP))
    image->Picture()->Bitmap()->LoadFromResourceName(HInstance(), bitmapName);
  image->SetParent(this);
  return image;
}

// TKelCommonDialog

TKelCommonDialog::TKelCommonDialog(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {}

TKelCommonDialog::~TKelCommonDialog() = default;

const TClassInfo& TKelCommonDialog::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TKelCommonDialog>("TKelCommonDialog", TComponent::StaticClass())
          .Property("Language", &TKelCommonDialog::Language, &TKelCommonDialog::SetLanguage)
          .Property("SoundType", &TKelCommonDialog::SoundType, &TKelCommonDialog::SetSoundType)
          .Property("HelpContext", &TKelCommonDialog::HelpContext, &TKelCommonDialog::SetHelpContext)
          // Published by the dialogs that apply them.
          .Declare("Font", &TKelCommonDialog::Font).Stored(&TKelCommonDialog::IsFontStored)
          .Declare("ParentFont", &TKelCommonDialog::ParentFont, &TKelCommonDialog::SetParentFont).Default(true)
          .Build();
  return info;
}

void TKelCommonDialog::PlayDialogSound(TSoundType sound) const {
  switch (sound) {
    case stNoSound: return;
    case stAsterisk: MessageBeep(MB_ICONINFORMATION); return;
    case stExclamation: MessageBeep(MB_ICONWARNING); return;
    case stSystemHand: MessageBeep(MB_ICONERROR); return;
    case stQuestion: MessageBeep(MB_ICONQUESTION); return;
    case stStandart:
    case stDefault: MessageBeep(MB_OK); return;
  }
}

std::string TKelCommonDialog::LanguageText(int item) const { return KelText(DialogTextNumber(language_, item)); }

void TKelCommonDialog::LocalizeKind(TKelButton& button, TKelButtonKind family) const {
  button.SetKind(KelButtonKindOf(family, language_));
}

void TKelCommonDialog::Localize(TCustomForm& form, int captionItem, TButtonFamilies buttons) const {
  if (!Localized()) return;
  form.SetCaption(LanguageText(captionItem));
  for (const auto& [button, family] : buttons) LocalizeKind(*button, family);
}

void TKelCommonDialog::ApplyCaption(TCustomForm& form, const std::string& caption) {
  if (!caption.empty()) form.SetCaption(caption);
}

void TKelCommonDialog::ApplyHelpContext(TCustomForm& form, TControl& helpButton,
                                        std::initializer_list<std::pair<TControl*, int>> leftsWithoutHelp) const {
  form.SetHelpContext(helpContext_);
  if (helpContext_ != 0) return;
  helpButton.SetVisible(false);
  for (const auto& [control, left] : leftsWithoutHelp) control->SetLeft(left);
}

void TKelCommonDialog::ApplyFont(TCustomForm& form) const {
  auto* ownerForm = dynamic_cast<TCustomForm*>(Owner());
  form.SetFont(parentFont_ && ownerForm ? ownerForm->Font() : font_.get());
}

bool TKelCommonDialog::ScaleToScreen(TCustomForm& form, int designDpi) {
  const int screenDpi = GetLogicalDpi();
  if (screenDpi == designDpi) return false;
  form.ScaleBy(screenDpi, designDpi);
  return true;
}
