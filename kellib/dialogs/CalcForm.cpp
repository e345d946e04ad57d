// The calculator's window: its engine, its keys and its menu. The window is made from its stored
// design (KelCalc.dfm).
#include <cmath>

#include "kellib/dialogs/KelCalc.h"
#include "kellib/foundation/KelVCL.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/NumberText.h"
#include "platform/core/Utf8.h"
#include "platform/backend/VirtualKeys.h"

namespace {

constexpr std::uint32_t kFlashTime = 50;

std::size_t CharCount(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
  return count;
}

// The text without its last character.
std::string WithoutLast(const std::string& text) {
  std::size_t last = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    last = pos;
    NextCodePoint(text, pos);
  }
  return text.substr(0, last);
}

// The character a one-character separator is typed as; none for a longer one.
char32_t SeparatorKey(const std::string& separator) {
  std::size_t pos = 0;
  const std::optional<char32_t> key = DecodeUtf8(separator, pos);
  return key && pos == separator.size() ? *key : 0;
}

}  // namespace

TCalcForm::TCalcForm(TComponent* owner) : TForm(owner) { ReadDesign(); }

TCalcForm::~TCalcForm() {
  BeforeDestruction();
  *alive_ = false;
}

void TCalcForm::FormCreate(TObject*) {
  settings_ = FormatSettings;
  PointButton->SetCaption(settings_.DecimalSeparator);
  errorText_ = "Error";
  ClearButtonClick(this);
}

void TCalcForm::FormClose(TObject*, TCloseAction& action) {
  // A key still being handled in the window frees it once it is done: the window's own
  // message is under way below the flash.
  if (flashing_) {
    closedDuringKey_ = true;
    action = caHide;
    return;
  }
  action = caFree;
}

void TCalcForm::FormDestroy(TObject*) {
  if (dialog_) dialog_->form_ = nullptr;
}

void TCalcForm::StayOnTopMenuItemClick(TObject*) {
  StayOnTopMenuItem->SetChecked(!StayOnTopMenuItem->Checked());
  SetFormStyle(StayOnTopMenuItem->Checked() ? fsStayOnTop : fsNormal);
}

void TCalcForm::HideMenuItemClick(TObject*) { Close(); }

TPopupMenu* TCalcForm::Popup() const { return dynamic_cast<TPopupMenu*>(PopupMenu()); }

// The display

void TCalcForm::SetNumberText(const std::string& text) {
  numberText_ = text;
  DisplayPanel->SetCaption(negative_ ? "-" + text : text);
}

void TCalcForm::ShowError() {
  entryState_ = esError;
  DisplayPanel->SetCaption(errorText_);
}

long double TCalcForm::DisplayedValue() const {
  // The display only ever holds numbers the calculator wrote or typing made.
  const long double x = StrToFloat(numberText_, settings_);
  return negative_ ? -x : x;
}

// The buttons

void TCalcForm::ClearButtonClick(TObject*) {
  entryState_ = esReady;
  operand_ = 0;
  pendingOperator_ = '=';
  negative_ = false;
  SetNumberText("0");
}

void TCalcForm::NumberButtonClick(TObject* sender) {
  const std::string digit = static_cast<TComponent*>(sender)->Name().substr(std::string("Button").size());
  switch (entryState_) {
    case esError: return;
    case esReady:
      entryState_ = esEntering;
      negative_ = false;
      SetNumberText(digit);
      return;
    case esEntering:
      if (CharCount(numberText_) >= CalcDisplayLength) return;
      SetNumberText(numberText_ == "0" ? digit : numberText_ + digit);
      return;
  }
}

void TCalcForm::PointButtonClick(TObject*) {
  if (entryState_ == esError) return;
  if (entryState_ == esReady) {
    entryState_ = esEntering;
    negative_ = false;
    SetNumberText("0");
  }
  if (numberText_.find(settings_.DecimalSeparator) == std::string::npos &&
      CharCount(numberText_) < CalcDisplayLength)
    SetNumberText(numberText_ + settings_.DecimalSeparator);
}

void TCalcForm::BackButtonClick(TObject*) {
  if (entryState_ != esEntering) return;
  const std::string rest = WithoutLast(numberText_);
  SetNumberText(rest.empty() ? "0" : rest);
}

void TCalcForm::NegativeButtonClick(TObject*) {
  if (entryState_ == esError) return;
  negative_ = !negative_;
  SetNumberText(numberText_);
}

void TCalcForm::DoCalc(TObject* sender) {
  if (entryState_ == esError) return;
  const char op = static_cast<TKelSpeedButton*>(sender)->Caption().front();
  long double x = DisplayedValue();
  // After another operator or "=", the number on display only becomes the left operand.
  if (entryState_ == esEntering) {
    entryState_ = esReady;
    if (op == '%') {
      if (pendingOperator_ == '*' || pendingOperator_ == '/') x = x / 100;
      else if (pendingOperator_ == '+' || pendingOperator_ == '-') x = operand_ * x / 100;
    }
    switch (pendingOperator_) {
      case '*': x = operand_ * x; break;
      case '+': x = operand_ + x; break;
      case '-': x = operand_ - x; break;
      case '/':
        if (x == 0) {
          ShowError();
          return;
        }
        x = operand_ / x;
        break;
      default: break;
    }
  }
  // Beyond the range of the extended type there is no number to show.
  if (!std::isfinite(x)) {
    ShowError();
    return;
  }
  operand_ = x;
  pendingOperator_ = op;
  negative_ = x < 0;
  SetNumberText(CalcGeneralText(std::fabs(x), settings_));
  if (CharCount(numberText_) <= CalcDisplayLength) return;
  // Too long: a number without a fraction cannot be shortened; one with a fraction is shown in
  // the fixed-width form of the rounded text, while the result keeps every digit.
  long double rounded;
  if (numberText_.find(settings_.DecimalSeparator) == std::string::npos ||
      !TryStrToFloat(numberText_, rounded, settings_)) {
    ShowError();
    return;
  }
  SetNumberText(CalcFixedWidthText(rounded, settings_));
}

// Keys

void TCalcForm::FlashButton(TKelSpeedButton* button) {
  const std::shared_ptr<bool> alive = alive_;
  button->SetGroupIndex(1);
  button->SetAllowAllUp(true);
  button->SetDown(true);
  Delay(kFlashTime);
  if (!*alive) return;
  button->SetDown(false);
  button->SetAllowAllUp(false);
  button->SetGroupIndex(0);
}

TKelSpeedButton* TCalcForm::ButtonOfKey(char32_t key) const {
  if (key == SeparatorKey(settings_.DecimalSeparator)) return PointButton;
  if (key == '.') return nullptr;  // the point button stands for the locale's separator
  if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  // Each button's tag is the character of its key.
  for (TKelSpeedButton* button : {ClearButton, BackButton, PercentButton, DivideButton, Button7, Button8,
                                  Button9, MultiplyButton, Button4, Button5, Button6, MinusButton, Button1,
                                  Button2, Button3, PlusButton, Button0, NegativeButton, EqualButton})
    if (button && static_cast<char32_t>(button->Tag()) == key) return button;
  return nullptr;
}

void TCalcForm::PressButtonByKey(TKelSpeedButton* button) {
  // A key pressed during another key's flash is handled inside it; its action waits for the
  // earlier key's, so that the keys act in the order they were pressed.
  pressedKeys_.push_back(button);
  if (flashing_) {
    FlashButton(button);
    return;
  }
  const std::shared_ptr<bool> alive = alive_;
  flashing_ = true;
  try {
    FlashButton(button);
    while (*alive && !pressedKeys_.empty()) {
      TKelSpeedButton* next = pressedKeys_.front();
      pressedKeys_.pop_front();
      next->Click();
    }
  } catch (...) {
    if (*alive) {
      flashing_ = false;
      pressedKeys_.clear();
    }
    throw;
  }
  if (!*alive) return;
  flashing_ = false;
  if (closedDuringKey_) Release();
}

void TCalcForm::FormKeyPress(TObject*, char32_t& key) {
  if (TKelSpeedButton* button = ButtonOfKey(key)) PressButtonByKey(button);
}

void TCalcForm::FormKeyDown(TObject*, WORD& key, TShiftState) {
  if (key != VK_RETURN) return;
  key = 0;
  PressButtonByKey(EqualButton);
}

// Form files

const TClassInfo& TCalcForm::StaticClass() {
  static const TClassInfo info = [] {
    using F = TCalcForm;
    TClassBuilder<F> b("TCalcForm", TForm::StaticClass());
    // The components of the design, bound by name when it is read.
    auto field = [&b](const char* name, auto member) { b.Property(name, member, FieldSetter(member)).Stored(false); };
    field("DisplayPanel", &F::DisplayPanel);
    field("ClearButton", &F::ClearButton);
    field("BackButton", &F::BackButton);
    field("PercentButton", &F::PercentButton);
    field("DivideButton", &F::DivideButton);
    field("Button7", &F::Button7);
    field("Button8", &F::Button8);
    field("Button9", &F::Button9);
    field("MultiplyButton", &F::MultiplyButton);
    field("Button4", &F::Button4);
    field("Button5", &F::Button5);
    field("Button6", &F::Button6);
    field("MinusButton", &F::MinusButton);
    field("Button1", &F::Button1);
    field("Button2", &F::Button2);
    field("Button3", &F::Button3);
    field("PlusButton", &F::PlusButton);
    field("Button0", &F::Button0);
    field("PointButton", &F::PointButton);
    field("NegativeButton", &F::NegativeButton);
    field("EqualButton", &F::EqualButton);
    field("StayOnTopMenuItem", &F::StayOnTopMenuItem);
    field("HideMenuItem", &F::HideMenuItem);
    b.Method("FormCreate", &F::FormCreate)
        .Method("FormClose", &F::FormClose)
        .Method("FormDestroy", &F::FormDestroy)
        .Method("FormKeyDown", &F::FormKeyDown)
        .Method("FormKeyPress", &F::FormKeyPress)
        .Method("StayOnTopMenuItemClick", &F::StayOnTopMenuItemClick)
        .Method("HideMenuItemClick", &F::HideMenuItemClick)
        .Method("ClearButtonClick", &F::ClearButtonClick)
        .Method("NumberButtonClick", &F::NumberButtonClick)
        .Method("PointButtonClick", &F::PointButtonClick)
        .Method("BackButtonClick", &F::BackButtonClick)
        .Method("NegativeButtonClick", &F::NegativeButtonClick)
        .Method("DoCalc", &F::DoCalc);
    return b.Build();
  }();
  return info;
}
