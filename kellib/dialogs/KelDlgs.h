#pragma once
// The library's dialogs: components put on a form and run with one call, Execute, which builds
// the dialog's window in code, fills it with texts in the dialog's language, applies the help
// context, the font and the screen's resolution, beeps, shows the window modally and turns the
// button chosen into a result. The window is gone when Execute returns (the image view can also
// stay open beside the program).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "kellib/controls/KelCtrls.h"
#include "kellib/foundation/KelConst.h"
#include "kellib/foundation/KelTypes.h"
#include "platform/core/Sets.h"
#include "platform/vcl/dialogs/DialogForm.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/Bevel.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/FileCtrl.h"
#include "platform/vcl/stdctrls/Image.h"

// The beep played just before a dialog's window is shown.
enum TSoundType : std::uint8_t {
  stNoSound, stStandart, stAsterisk, stExclamation, stSystemHand, stQuestion, stDefault
};
const TEnumInfo& EnumInfo(TSoundType);

// The resolutions the code-built windows are laid out for, in logical dpi.
inline constexpr int MessageDesignDpi = 120;
inline constexpr int EntryDesignDpi = 96;

// The base of the code-built dialog windows: a fixed dialog frame in the middle of the screen,
// and the two ways the windows make their labels and buttons.
class TCommonDialogForm : public TDialogForm {
public:
  explicit TCommonDialogForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // A word-wrapped label of fixed size showing catalogue text textId (none for 0), whose
  // accelerator focuses focusControl (nothing when null).
  TKelLabel* CreateDialogLabel(int textId, TWinControl* focusControl, int left, int top, int width,
                               int height);
  // A button of the kind, which gives it its caption, flags and modal result.
  TKelButton* CreateDialogButton(TKelButtonKind kind, int left, int top, int width, int height);
  TKelButton* CreateDialogButton(TKelButtonKind kind, int left, int top) {
    return CreateDialogButton(kind, left, top, 100, 30);
  }

protected:
  // A frame-shaped bevel, and a transparent image showing the bitmap resource of the name
  // from the library's module (empty when there is none).
  TBevel* CreateDialogBevel(int left, int top, int width, int height);
  TImage* CreateDialogImage(const char* bitmapName, int left, int top, int width, int height);
  // A control of the window named after the field that keeps it. Naming a control whose text
  // is empty would give it the name as text: the text it had stays.
  template <class T>
  static T* Named(T* control, const char* name) {
    const std::string text = control->Caption();
    control->SetName(name);
    control->SetCaption(text);
    return control;
  }
};

// The base of the dialog components: language, beep, help context and font, and the steps of
// Execute that every dialog shares. A dialog runs its window like this:
//
//   auto form = CreateDialogWindow<TConfirmForm>();   // destroyed when Execute ends
//   ... content; if (Localized()) { caption := LanguageText(7); LocalizeKind(...) } ...
//   ApplyCaption(*form, Caption());
//   ApplyHelpContext(*form, form->HelpButton, {{form->YesButton, 65}, ...});
//   ApplyFont(*form);
//   ScaleToScreen(*form, MessageDesignDpi);
//   PlayDialogSound(SoundType());
//   const TModalResult result = form->ShowModal();
class TKelCommonDialog : public TComponent {
public:
  explicit TKelCommonDialog(TComponent* owner);
  ~TKelCommonDialog() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TDialogLanguage Language() const { return language_; }
  void SetLanguage(TDialogLanguage value) { language_ = value; }
  TSoundType SoundType() const { return soundType_; }
  void SetSoundType(TSoundType value) { soundType_ = value; }
  // 0 hides the window's Help button.
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  // The dialog's own font; assigning copies it and leaves ParentFont as it is.
  TFont* Font() const { return font_.get(); }
  void SetFont(const TFont* value) { font_->Assign(value); }
  // Take the owner form's font instead of Font (when the owner is a form).
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value) { parentFont_ = value; }
  // A form file keeps Font only when it is the one used.
  bool IsFontStored() const { return !parentFont_; }

  // stNoSound makes no call at all.
  void PlayDialogSound(TSoundType sound) const;

protected:
  // The window of one Execute, owned by the application; the caller's pointer destroys it when
  // Execute ends, also when an error passes.
  template <class F>
  static std::unique_ptr<F> CreateDialogWindow() {
    return std::unique_ptr<F>(new F(Application));
  }
  // Whether the window's texts are to be replaced: the constructors build them in English.
  bool Localized() const { return language_ != dlEnglish; }
  // Item i of the dialog text block in the dialog's language.
  std::string LanguageText(int item) const;
  // The button takes the kind of its family in the dialog's language.
  void LocalizeKind(TKelButton& button, TKelButtonKind family) const;
  // The language step of the windows with a caption item and buttons of the given families;
  // nothing changes in English.
  using TButtonFamilies = std::initializer_list<std::pair<TKelButton*, TKelButtonKind>>;
  void Localize(TCustomForm& form, int captionItem, TButtonFamilies buttons) const;
  // A caption of the dialog's own wins over the window's.
  static void ApplyCaption(TCustomForm& form, const std::string& caption);
  // Gives the window the help context; without one the Help button is hidden and the other
  // buttons move to the given left positions.
  void ApplyHelpContext(TCustomForm& form, TControl& helpButton,
                        std::initializer_list<std::pair<TControl*, int>> leftsWithoutHelp = {}) const;
  // The owner form's font when ParentFont is set and the owner is a form, else Font.
  void ApplyFont(TCustomForm& form) const;
  // Scales the window laid out at designDpi to the screen's dpi; true when it had to.
  static bool ScaleToScreen(TCustomForm& form, int designDpi);

private:
  TDialogLanguage language_ = dlEnglish;
  TSoundType soundType_ = stNoSound;
  int helpContext_ = 0;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
};

// The windows of the message dialogs, laid out at 120 dpi.

class TConfirmForm : public TCommonDialogForm {
public:
  explicit TConfirmForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TBevel* Bevel = nullptr;
  TImage* Image = nullptr;
  TKelLabel* ConditionLabel = nullptr;
  TKelLabel* DescriptionLabel = nullptr;
  TKelLabel* QuestionLabel = nullptr;
  TKelButton* YesButton = nullptr;
  TKelButton* NoButton = nullptr;
  TKelButton* CancelButton = nullptr;
  TKelButton* HelpButton = nullptr;
};

class TWarningForm : public TCommonDialogForm {
public:
  explicit TWarningForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TBevel* Bevel = nullptr;
  TImage* Image = nullptr;
  TKelLabel* WarningLabel = nullptr;
  TKelButton* OKButton = nullptr;
  TKelButton* CancelButton = nullptr;
  TKelButton* HelpButton = nullptr;
};

class TInfoForm : public TCommonDialogForm {
public:
  explicit TInfoForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TBevel* Bevel = nullptr;
  TImage* Image = nullptr;
  TKelLabel* InfoLabel = nullptr;
  TKelButton* OKButton = nullptr;
  TKelButton* HelpButton = nullptr;
};

class TStopForm : public TCommonDialogForm {
public:
  explicit TStopForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TBevel* Bevel = nullptr;
  TImage* Image = nullptr;
  TKelLabel* StopLabel = nullptr;
  TKelButton* CancelButton = nullptr;
  TKelButton* HelpButton = nullptr;
};

// A yes/no/cancel question: a condition, a description indented below it, and the question.
class TKelConfirmDialog : public TKelCommonDialog {
public:
  using TKelCommonDialog::TKelCommonDialog;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { caption_ = value; }
  const std::string& Condition() const { return condition_; }
  void SetCondition(const std::string& value) { condition_ = value; }
  const std::string& Description() const { return description_; }
  void SetDescription(const std::string& value) { description_ = value; }
  const std::string& Question() const { return question_; }
  void SetQuestion(const std::string& value) { question_ = value; }
  // Whether the last Execute was answered with Cancel (or the close box); false before any.
  bool Cancelled() const { return cancelled_; }

  // True when the user chose Yes.
  bool Execute();

private:
  std::string caption_, condition_, description_, question_;
  bool cancelled_ = false;
};

// What the warning, information and stop dialogs share: a caption of their own and a message
// placed by two alignments; each publishes the message under a name of its own. Each of them
// is a direct descendant of TKelCommonDialog for form files; this class only holds what they
// have in common.
class TKelMessageDialog : public TKelCommonDialog {
public:
  using TKelCommonDialog::TKelCommonDialog;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { caption_ = value; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { alignment_ = value; }
  TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TVerticalAlignment value) { verticalAlignment_ = value; }

protected:
  // Execute from the content on: the message with its alignments, the language, the caption,
  // the help context, font, scaling with the icon kept at its size, the beep and the modal run.
  template <class F>
  TModalResult Run(F& form, TKelLabel& messageLabel, int captionItem, TButtonFamilies buttons,
                   std::initializer_list<std::pair<TControl*, int>> leftsWithoutHelp);

  std::string message_;

private:
  std::string caption_;
  TAlignment alignment_ = taLeftJustify;
  TVerticalAlignment verticalAlignment_ = vaCenter;
};

class TKelWarningDialog : public TKelMessageDialog {
public:
  using TKelMessageDialog::TKelMessageDialog;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& WarningMessage() const { return message_; }
  void SetWarningMessage(const std::string& value) { message_ = value; }

  // True when the user chose OK.
  bool Execute();
};

class TKelInfoDialog : public TKelMessageDialog {
public:
  using TKelMessageDialog::TKelMessageDialog;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& InfoMessage() const { return message_; }
  void SetInfoMessage(const std::string& value) { message_ = value; }

  void Execute();
};

class TKelStopDialog : public TKelMessageDialog {
public:
  using TKelMessageDialog::TKelMessageDialog;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& StopMessage() const { return message_; }
  void SetStopMessage(const std::string& value) { message_ = value; }

  void Execute();
};

// The windows of the password and login dialogs, laid out at 96 dpi. OK is enabled only while
// the input is complete; the password is masked.

class TPasswordForm : public TCommonDialogForm {
public:
  explicit TPasswordForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // OK is enabled exactly when the password is not empty or an empty one is allowed.
  void EditChange(TObject* sender);
  void SetAllowEmptyPassword(bool value) { allowEmptyPassword_ = value; }

  TKelLabel* PasswordLabel = nullptr;
  TEdit* PasswordEdit = nullptr;
  TKelButton* OKButton = nullptr;
  TKelButton* CancelButton = nullptr;
  TKelButton* HelpButton = nullptr;

private:
  bool allowEmptyPassword_ = false;
};

class TLoginForm : public TCommonDialogForm {
public:
  explicit TLoginForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // OK is enabled exactly when there is a user name and a password, or an empty password is
  // allowed; an empty user name never is.
  void EditChange(TObject* sender);
  void SetAllowEmptyPassword(bool value) { allowEmptyPassword_ = value; }

  TKelLabel* UserNameLabel = nullptr;
  TEdit* UserNameEdit = nullptr;
  TKelLabel* PasswordLabel = nullptr;
  TEdit* PasswordEdit = nullptr;
  TKelButton* OKButton = nullptr;
  TKelButton* CancelButton = nullptr;
  TKelButton* HelpButton = nullptr;

private:
  bool allowEmptyPassword_ = false;
};

// What the password and login dialogs share: a caption of their own and whether an empty
// password may be confirmed. They only collect the input and hand it to the caller.
class TKelPasswordEntryDialog : public TKelCommonDialog {
public:
  using TKelCommonDialog::TKelCommonDialog;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { caption_ = value; }
  bool AllowEmptyPassword() const { return allowEmptyPassword_; }
  void SetAllowEmptyPassword(bool value) { allowEmptyPassword_ = value; }
  // Empty at first; pre-fills the window (masked) when not empty; the input after OK, and
  // empty again after Cancel.
  const std::string& Password() const { return password_; }
  void SetPassword(const std::string& value) { password_ = value; }

protected:
  // Execute from the caption on: the caption, the enabling rule with the input put back in
  // the edits, the help context, font and scaling, the beep and the modal run; true after OK.
  template <class F>
  bool Run(F& form, std::initializer_list<std::pair<TEdit*, const std::string*>> prefill,
           std::initializer_list<std::pair<TControl*, int>> leftsWithoutHelp);

  std::string password_;

private:
  std::string caption_;
  bool allowEmptyPassword_ = false;
};

class TKelPasswordDialog : public TKelPasswordEntryDialog {
public:
  using TKelPasswordEntryDialog::TKelPasswordEntryDialog;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // True after OK, with Password holding the input.
  bool Execute();
};

class TKelLoginDialog : public TKelPasswordEntryDialog {
public:
  using TKelPasswordEntryDialog::TKelPasswordEntryDialog;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& UserName() const { return userName_; }
  void SetUserName(const std::string& value) { userName_ = value; }

  // True after OK, with UserName and Password holding the input.
  bool Execute();

private:
  std::string userName_;
};

// The directory dialog's options: enter the directory chosen, let it be typed, create a typed
// one that does not exist, and ask before creating it.
enum TSelDirDialogOption : std::uint8_t { ddGetInto, ddAllowEdit, ddAllowCreate, ddPrompt };
const TEnumInfo& EnumInfo(TSelDirDialogOption);
using TSelDirDialogOptions = TSet<TSelDirDialogOption>;

// The directory dialog's window, laid out at 120 dpi: the directory (a label, or an edit when
// it may be typed), the directory list and the drive box. OK runs OKButtonClick instead of
// closing by itself.
class TDirectoryForm : public TCommonDialogForm {
public:
  explicit TDirectoryForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The label and the edit show the list's directory.
  void DirListBoxChange(TObject* sender);
  // Creates the typed directory when the options say so (asking first with ddPrompt), enters
  // it with ddGetInto, and closes with OK unless the question was answered Cancel.
  void OKButtonClick(TObject* sender);

  void SetGetInto(bool value) { getInto_ = value; }
  bool AllowEdit() const { return allowEdit_; }
  // The edit shows instead of the label while it is set.
  void SetAllowEdit(bool value);
  void SetAllowCreate(bool value) { allowCreate_ = value; }
  void SetPrompt(bool value) { prompt_ = value; }

  TKelLabel* DirNameLabel = nullptr;
  TKelLabel* DirLabel = nullptr;
  TEdit* DirEdit = nullptr;
  TKelLabel* DirListLabel = nullptr;
  TDirectoryListBox* DirListBox = nullptr;
  TKelLabel* DriveLabel = nullptr;
  TDriveComboBox* DriveComboBox = nullptr;
  TKelButton* OKButton = nullptr;
  TKelButton* CancelButton = nullptr;
  TKelButton* HelpButton = nullptr;
  TKelConfirmDialog* ConfirmDialog = nullptr;

private:
  bool getInto_ = false;
  bool allowEdit_ = false;
  bool allowCreate_ = false;
  bool prompt_ = false;
};

// Picks a directory from the drives and the directory tree, or lets it be typed.
class TKelSelDirDialog : public TKelCommonDialog {
public:
  using TKelCommonDialog::TKelCommonDialog;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Shown first; the directory chosen after OK.
  const std::string& Directory() const { return directory_; }
  void SetDirectory(const std::string& value) { directory_ = value; }
  TSelDirDialogOptions Options() const { return options_; }
  void SetOptions(TSelDirDialogOptions value) { options_ = value; }

  // True when a directory was confirmed with OK.
  bool Execute();

private:
  std::string directory_;
  TSelDirDialogOptions options_;
};

class TKelImageViewDialog;

// The image view window: the picture on a panel that fills the window, the window sized to the
// picture. It has no buttons; closing it destroys it.
class TImageViewForm : public TCommonDialogForm {
public:
  explicit TImageViewForm(TComponent* owner);
  ~TImageViewForm() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The close action is always caFree.
  void FormClose(TObject* sender, TCloseAction& action);
  // The dialog that opened the window no longer has it.
  void FormDestroy(TObject* sender);
  // The client area takes the picture's size, and 2 pixels more on each side for a 3-D frame.
  void PictureChanged(TObject* sender);

  TKelPanel* Panel = nullptr;
  TImage* Image = nullptr;

private:
  friend class TKelImageViewDialog;
  TKelImageViewDialog* dialog_ = nullptr;
};

// Shows a picture in a window of its size, modally or beside the program; one viewer at a time.
class TKelImageViewDialog : public TKelCommonDialog {
public:
  explicit TKelImageViewDialog(TComponent* owner);
  // Closes an open viewer first: it never outlives its dialog.
  ~TKelImageViewDialog() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // bsSingle draws a lowered 3-D frame round the picture, bsNone none; EConvertError for the
  // other border styles.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { caption_ = value; }
  bool Modal() const { return modal_; }
  void SetModal(bool value) { modal_ = value; }
  // Assigning copies the picture. An open viewer keeps the one it was opened with.
  TPicture* Picture() const { return picture_.get(); }
  void SetPicture(const TPicture* value) { picture_->Assign(value); }

  // Returns when a modal viewer has closed, at once for a modeless one; while a modeless
  // viewer is open it only gets the focus.
  void Execute();

private:
  friend class TImageViewForm;

  TBorderStyle borderStyle_ = bsNone;
  std::string caption_;
  bool modal_ = true;
  std::unique_ptr<TPicture> picture_;
  TImageViewForm* form_ = nullptr;
};

// Makes the dialogs known to form files, the calculator of KelCalc.h with them (their windows
// are not stored with them).
void RegisterKelDialogs();
