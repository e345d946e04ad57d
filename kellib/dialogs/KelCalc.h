#pragma once
// The calculator: a four-function pocket calculator in a small window made from its stored
// design, run modally or left open beside the program (optionally above every other window).
// Each operator works at once on the running result, left to right without precedence; the
// display holds 15 characters. Keys press the matching button visibly for a moment.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "kellib/controls/KelCtrls.h"
#include "kellib/dialogs/KelDlgs.h"
#include "platform/core/FormatSettings.h"
#include "platform/vcl/menus/Menus.h"

// The texts the calculator writes for a result, with the settings' decimal separator:
// the general one (15 significant digits, trailing zeros dropped, plain from 0.0001 up to but
// not including 1e15, else "1e15", "2.5e-7"), and the fixed-width one of 15 characters for a
// general text too long to show (" 3.333333E-0001").
std::string CalcGeneralText(long double value, const TFormatSettings& settings = FormatSettings);
std::string CalcFixedWidthText(long double value, const TFormatSettings& settings = FormatSettings);

// The longest number the display shows, sign not counted.
inline constexpr int CalcDisplayLength = 15;

class TKelCalcDialog;

// The calculator's window. Its state is the number on display, its sign, the operator waiting
// for its right operand and the running result.
class TCalcForm : public TForm {
public:
  explicit TCalcForm(TComponent* owner);
  ~TCalcForm() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // esReady: the next digit starts a new number; esEntering: digits go into the number;
  // esError: the display shows the error text and only Clear works.
  enum TEntryState : std::uint8_t { esReady, esEntering, esError };

  void FormCreate(TObject* sender);
  // Every closing destroys the window (after a key being handled, when it comes during one).
  void FormClose(TObject* sender, TCloseAction& action);
  void FormDestroy(TObject* sender);
  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void FormKeyPress(TObject* sender, char32_t& key);
  void StayOnTopMenuItemClick(TObject* sender);
  void HideMenuItemClick(TObject* sender);

  void ClearButtonClick(TObject* sender);
  void NumberButtonClick(TObject* sender);
  void PointButtonClick(TObject* sender);
  void BackButtonClick(TObject* sender);
  void NegativeButtonClick(TObject* sender);
  // The operator is the first character of the sending button's caption.
  void DoCalc(TObject* sender);

  // Shows the button pressed for 50 ms, handling messages meanwhile, without clicking it.
  void FlashButton(TKelSpeedButton* button);

  // The text shown on error, "Error" unless a language sets another.
  const std::string& ErrorText() const { return errorText_; }

  TKelPanel* DisplayPanel = nullptr;
  TKelSpeedButton* ClearButton = nullptr;
  TKelSpeedButton* BackButton = nullptr;
  TKelSpeedButton* PercentButton = nullptr;
  TKelSpeedButton* DivideButton = nullptr;
  TKelSpeedButton* Button7 = nullptr;
  TKelSpeedButton* Button8 = nullptr;
  TKelSpeedButton* Button9 = nullptr;
  TKelSpeedButton* MultiplyButton = nullptr;
  TKelSpeedButton* Button4 = nullptr;
  TKelSpeedButton* Button5 = nullptr;
  TKelSpeedButton* Button6 = nullptr;
  TKelSpeedButton* MinusButton = nullptr;
  TKelSpeedButton* Button1 = nullptr;
  TKelSpeedButton* Button2 = nullptr;
  TKelSpeedButton* Button3 = nullptr;
  TKelSpeedButton* PlusButton = nullptr;
  TKelSpeedButton* Button0 = nullptr;
  TKelSpeedButton* PointButton = nullptr;
  TKelSpeedButton* NegativeButton = nullptr;
  TKelSpeedButton* EqualButton = nullptr;
  TMenuItem* StayOnTopMenuItem = nullptr;
  TMenuItem* HideMenuItem = nullptr;

private:
  friend class TKelCalcDialog;

  // The design's popup menu, the form's own (its name is PopupMenu as well).
  TPopupMenu* Popup() const;
  // The display shows the number with its sign.
  void SetNumberText(const std::string& text);
  void ShowError();
  // The number on display with its sign.
  long double DisplayedValue() const;
  // The button of a key's character, null for a key the calculator does not have.
  TKelSpeedButton* ButtonOfKey(char32_t key) const;
  // Flashes the button and runs its click, unless the window went away during the flash.
  void PressButtonByKey(TKelSpeedButton* button);

  std::string numberText_;
  bool negative_ = false;
  TEntryState entryState_ = esReady;
  char pendingOperator_ = '=';
  long double operand_ = 0;
  std::string errorText_;
  TFormatSettings settings_;  // the locale's, taken when the window is made
  bool flashing_ = false;
  bool closedDuringKey_ = false;
  std::deque<TKelSpeedButton*> pressedKeys_;  // waiting for their actions, in order
  TKelCalcDialog* dialog_ = nullptr;
  // Seen by a flash that outlives the window it was waiting in.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Opens the calculator, modally or beside the program; one calculator of a dialog at a time.
class TKelCalcDialog : public TKelCommonDialog {
public:
  explicit TKelCalcDialog(TComponent* owner);
  // Closes an open calculator first: it never outlives its dialog.
  ~TKelCalcDialog() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool Modal() const { return modal_; }
  void SetModal(bool value) { modal_ = value; }
  // A calculator opened beside the program starts above every other window.
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool value) { stayOnTop_ = value; }

  // Returns when a modal calculator has closed, at once for one beside the program; while
  // that one is open it only gets the focus.
  void Execute();

private:
  friend class TCalcForm;

  bool modal_ = true;
  bool stayOnTop_ = false;
  TCalcForm* form_ = nullptr;
};
