#include "platform/vcl/dialogs/FontDialog.h"

#include <array>
#include <charconv>
#include <vector>

#include "platform/core/ClassBuilder.h"
#include "platform/core/TextCase.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/dialogs/DialogForm.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/ListBox.h"
#include "platform/vcl/forms/ScreenObject.h"

const TEnumInfo& EnumInfo(TFontDialogOption) {
  static const TEnumInfo info(
      "TFontDialogOption",
      {"fdAnsiOnly", "fdTrueTypeOnly", "fdEffects", "fdFixedPitchOnly", "fdForceFontExist", "fdNoFaceSel",
       "fdNoOEMFonts", "fdNoSimulations", "fdNoSizeSel", "fdNoStyleSel", "fdNoVectorFonts", "fdShowHelp",
       "fdWysiwyg", "fdLimitSize", "fdScalableOnly", "fdApplyButton"});
  return info;
}

namespace {

constexpr const char* kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};
constexpr const char* kSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};

struct NamedColor {
  const char* name;
  TColor color;
};
constexpr std::array<NamedColor, 16> kColors = {{
    {"Black", clBlack}, {"Maroon", clMaroon}, {"Green", clGreen}, {"Olive", clOlive}, {"Navy", clNavy},
    {"Purple", clPurple}, {"Teal", clTeal}, {"Gray", clGray}, {"Silver", clSilver}, {"Red", clRed},
    {"Lime", clLime}, {"Yellow", clYellow}, {"Blue", clBlue}, {"Fuchsia", clFuchsia}, {"Aqua", clAqua},
    {"White", clWhite},
}};

// The sizes a font may have, in points.
constexpr int kLargestSize = 1638;

int StyleIndex(TFontStyles style) {
  return (style.Contains(fsBold) ? 2 : 0) + (style.Contains(fsItalic) ? 1 : 0);
}

// A text box over a list: what is typed selects the first entry it starts, a click on an entry
// puts it into the box.
struct TTypedList {
  TEdit* edit = nullptr;
  TListBox* list = nullptr;

  void Follow() {
    const std::string typed = AnsiLowerCase(edit->Text());
    for (int i = 0; i < list->Items()->Count(); ++i) {
      if (AnsiLowerCase(list->Items()->Strings(i)).starts_with(typed)) {
        list->SetItemIndex(i);
        return;
      }
    }
    list->SetItemIndex(-1);
  }
  void Take() {
    if (list->ItemIndex() >= 0) edit->SetText(list->Items()->Strings(list->ItemIndex()));
  }
  // The entry the box names exactly, ignoring case; -1 for none.
  int Exact() const {
    const std::string typed = AnsiLowerCase(edit->Text());
    for (int i = 0; i < list->Items()->Count(); ++i)
      if (AnsiLowerCase(list->Items()->Strings(i)) == typed) return i;
    return -1;
  }
};

class TFontDialogForm : public TDialogForm {
public:
  using TDialogForm::TDialogForm;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TFontDialogForm>("TFontDialogForm", TForm::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void Prepare(const TFontDialog& dialog) {
    dialog_ = &dialog;
    SetCaption("Font");
    SetClientWidth(424);
    SetClientHeight(276);
    const TFont& font = *dialog.Font();

    names_ = AddTypedList(Bounds(8, 6, 144, 124), "&Font:", "FontName");
    for (int i = 0; i < Screen->Fonts()->Count(); ++i) names_.list->Items()->Add(Screen->Fonts()->Strings(i));
    styles_ = AddTypedList(Bounds(160, 6, 104, 124), "Font st&yle:", "FontStyle");
    for (const char* style : kStyles) styles_.list->Items()->Add(style);
    sizes_ = AddTypedList(Bounds(272, 6, 56, 124), "&Size:", "FontSize");
    for (const char* size : kSizes) sizes_.list->Items()->Add(size);

    OkButton = Put<TButton>(Bounds(340, 22, 76, 23), "OkButton");
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    OkButton->SetOnClick(TNotifyEvent(this, &TFontDialogForm::OkButtonClick));
    CancelButton = Put<TButton>(Bounds(340, 52, 76, 23), "CancelButton");
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);

    auto* effects = Put<TGroupBox>(Bounds(8, 162, 144, 106), "Effects");
    effects->SetCaption("Effects");
    effects->SetVisible(dialog.Options().Contains(fdEffects));
    StrikeOutCheck = PutIn<TCheckBox>(*effects, Bounds(10, 18, 120, 17), "StrikeOutCheck");
    StrikeOutCheck->SetCaption("Stri&keout");
    StrikeOutCheck->SetChecked(font.Style().Contains(fsStrikeOut));
    UnderlineCheck = PutIn<TCheckBox>(*effects, Bounds(10, 38, 120, 17), "UnderlineCheck");
    UnderlineCheck->SetCaption("&Underline");
    UnderlineCheck->SetChecked(font.Style().Contains(fsUnderline));
    ColorCombo = PutIn<TComboBox>(*effects, Bounds(10, 76, 124, 21), "ColorCombo");
    ColorCombo->SetStyle(csDropDownList);
    auto* colorLabel = PutIn<TLabel>(*effects, Bounds(10, 58, 120, 16), "ColorLabel");
    colorLabel->SetCaption("&Color:");
    colorLabel->SetFocusControl(ColorCombo);
    for (const NamedColor& c : kColors) ColorCombo->Items()->Add(c.name);
    colors_.assign(kColors.size(), clBlack);
    for (std::size_t i = 0; i < kColors.size(); ++i) colors_[i] = kColors[i].color;
    SelectColor(font.Color());

    auto* sampleBox = Put<TGroupBox>(Bounds(160, 162, 256, 106), "SampleBox");
    sampleBox->SetCaption("Sample");
    Sample = PutIn<TLabel>(*sampleBox, Bounds(8, 18, 240, 80), "Sample");
    Sample->SetAutoSize(false);
    Sample->SetAlignment(taCenter);
    Sample->SetLayout(tlCenter);
    Sample->SetCaption("AaBbYyZz");

    names_.edit->SetText(font.Name());
    styles_.edit->SetText(kStyles[StyleIndex(font.Style())]);
    sizes_.edit->SetText(std::to_string(font.Size()));
    for (TTypedList* typed : {&names_, &styles_, &sizes_}) typed->Follow();

    const TNotifyEvent changed(this, &TFontDialogForm::SampleChanged);
    for (TTypedList* typed : {&names_, &styles_, &sizes_}) {
      typed->edit->SetOnChange(TNotifyEvent(this, &TFontDialogForm::EditChanged));
      typed->list->SetOnClick(TNotifyEvent(this, &TFontDialogForm::ListClicked));
    }
    StrikeOutCheck->SetOnClick(changed);
    UnderlineCheck->SetOnClick(changed);
    ColorCombo->SetOnChange(changed);
    chosen_.Assign(&font);
    ShowSample();
    SetActiveControl(names_.edit);
  }

  const TFont& Chosen() const { return chosen_; }

private:
  template <class T>
  T* PutIn(TWinControl& parent, const TRect& bounds, const std::string& name) {
    T* control = Put<T>(bounds, name);
    control->SetParent(&parent);
    return control;
  }
  TTypedList AddTypedList(const TRect& area, const std::string& caption, const std::string& name) {
    TTypedList typed;
    typed.edit = Put<TEdit>(Bounds(area.Left, area.Top + 16, area.Width(), 21), name + "Edit");
    typed.list = Put<TListBox>(Bounds(area.Left, area.Top + 40, area.Width(), area.Height() - 40), name + "List");
    AddLabel(Bounds(area.Left, area.Top, area.Width(), 16), caption, typed.edit);
    return typed;
  }
  TTypedList* TypedOf(TObject* sender) {
    for (TTypedList* typed : {&names_, &styles_, &sizes_})
      if (sender == typed->edit || sender == typed->list) return typed;
    return nullptr;
  }

  void SelectColor(TColor color) {
    const COLORREF rgb = ColorToRGB(color);
    for (std::size_t i = 0; i < colors_.size(); ++i) {
      if (ColorToRGB(colors_[i]) == rgb) {
        ColorCombo->SetItemIndex(static_cast<int>(i));
        return;
      }
    }
    colors_.push_back(color);
    ColorCombo->Items()->Add("Custom");
    ColorCombo->SetItemIndex(ColorCombo->Items()->Count() - 1);
  }

  void EditChanged(TObject* sender) {
    if (taking_) return;
    TypedOf(sender)->Follow();
    SampleChanged(sender);
  }
  void ListClicked(TObject* sender) {
    taking_ = true;
    TypedOf(sender)->Take();
    taking_ = false;
    SampleChanged(sender);
  }

  // The size typed, or 0 when it is no size.
  int TypedSize() const {
    const std::string text = sizes_.edit->Text();
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc{} && end == text.data() + text.size() && size >= 1 && size <= kLargestSize ? size : 0;
  }

  // The font the boxes describe now; what they leave open stays as it was.
  void ReadChoice(TFont& font) const {
    if (int name = names_.Exact(); name >= 0) font.SetName(names_.list->Items()->Strings(name));
    if (int size = TypedSize(); size > 0) font.SetSize(size);
    TFontStyles style;
    if (int index = styles_.Exact(); index >= 0) {
      if (index & 2) style = style + TFontStyles{fsBold};
      if (index & 1) style = style + TFontStyles{fsItalic};
    } else {
      style = font.Style() - TFontStyles{fsStrikeOut, fsUnderline};
    }
    if (StrikeOutCheck->Checked()) style = style + TFontStyles{fsStrikeOut};
    if (UnderlineCheck->Checked()) style = style + TFontStyles{fsUnderline};
    font.SetStyle(style);
    if (ColorCombo->ItemIndex() >= 0) font.SetColor(colors_[static_cast<std::size_t>(ColorCombo->ItemIndex())]);
  }

  void SampleChanged(TObject*) { ShowSample(); }
  void ShowSample() {
    ReadChoice(chosen_);
    Sample->Font()->Assign(&chosen_);
  }

  // A name typed in another case is the listed font; one not listed is refused only when the
  // font must exist, else taken as typed (the font machinery substitutes for it).
  void OkButtonClick(TObject*) {
    const bool listed = names_.Exact() >= 0;
    if (!listed && dialog_->Options().Contains(fdForceFontExist)) {
      Refuse("There is no font with that name.\nChoose a font from the list of fonts.", names_.edit);
      return;
    }
    const int size = TypedSize();
    const bool limited = dialog_->Options().Contains(fdLimitSize);
    const int smallest = limited && dialog_->MinFontSize() > 0 ? dialog_->MinFontSize() : 1;
    const int largest = limited && dialog_->MaxFontSize() > 0 ? dialog_->MaxFontSize() : kLargestSize;
    if (size < smallest || size > largest) {
      Refuse("Size must be between " + std::to_string(smallest) + " and " + std::to_string(largest) + " points.",
             sizes_.edit);
      return;
    }
    ReadChoice(chosen_);
    if (const std::string typed = Trim(names_.edit->Text()); !listed && !typed.empty()) chosen_.SetName(typed);
    SetModalResult(mrOk);
  }
  void Refuse(const std::string& why, TEdit* edit) {
    Application->MessageBox(why, "Font", MB_OK | MB_ICONINFORMATION);
    edit->SetFocus();
    edit->SelectAll();
  }

  const TFontDialog* dialog_ = nullptr;
  TTypedList names_, styles_, sizes_;
  std::vector<TColor> colors_;
  TFont chosen_;
  bool taking_ = false;

  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;
  TCheckBox* StrikeOutCheck = nullptr;
  TCheckBox* UnderlineCheck = nullptr;
  TComboBox* ColorCombo = nullptr;
  TLabel* Sample = nullptr;
};

}  // namespace

TFontDialog::TFontDialog(TComponent* owner) : TCommonDialog(owner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute() {
  auto form = std::unique_ptr<TFontDialogForm>(TCustomForm::CreateNew<TFontDialogForm>(Application));
  form->Prepare(*this);
  DoShow();
  const bool confirmed = form->ShowModal() == mrOk;
  if (confirmed) font_->Assign(&form->Chosen());
  form.reset();
  DoClose();
  return confirmed;
}

const TClassInfo& TFontDialog::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TFontDialog>("TFontDialog", TCommonDialog::StaticClass())
          .Property("Font", &TFontDialog::Font)
          .Property("MaxFontSize", &TFontDialog::MaxFontSize, &TFontDialog::SetMaxFontSize).Default(0)
          .Property("MinFontSize", &TFontDialog::MinFontSize, &TFontDialog::SetMinFontSize).Default(0)
          .Property("Options", &TFontDialog::Options, &TFontDialog::SetOptions).Default(TFontDialogOptions{fdEffects})
          .Build();
  return info;
}

void RegisterFontDialogClass() { RegisterClass(TFontDialog::StaticClass()); }
