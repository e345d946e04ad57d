#pragma once
// The calculator on the headless desktop, driven by key presses and clicks. A key's flash waits
// 50 ms on the tick counter, so while keys are handled the clock moves on a millisecond at each
// reading, as time passes while a real program spins.

#include <memory>
#include <string>
#include <vector>

#include "KelDialogsFixture.h"
#include "kellib/dialogs/KelCalc.h"

// The virtual clock of the test, moved on by every reading.
class RunningClock final : public Clock {
public:
  explicit RunningClock(VirtualClock& clock) : clock_(clock) {}
  std::uint32_t Ticks() const override {
    clock_.Advance(1);
    return clock_.Ticks();
  }

private:
  VirtualClock& clock_;
};

class CalcTest : public KelDialogTest {
protected:
  // The full stop is the separator unless a test sets another.
  CalcTest() { FormatSettings.DecimalSeparator = "."; }
  ~CalcTest() override { FormatSettings = savedSettings_; }

  // A calculator opened beside the program by a dialog of the test.
  TCalcForm& Open(TDialogLanguage language = dlEnglish) {
    dialog_ = std::make_unique<TKelCalcDialog>(nullptr);
    dialog_->SetModal(false);
    dialog_->SetLanguage(language);
    dialog_->Execute();
    Pump();
    TCalcForm* form = Calculator();
    if (!form) throw Exception("no calculator came up");
    return *form;
  }

  // The open calculator, null when there is none.
  static TCalcForm* Calculator() {
    std::vector<TCalcForm*> open = Calculators();
    return open.empty() ? nullptr : open.front();
  }
  static std::vector<TCalcForm*> Calculators() {
    std::vector<TCalcForm*> open;
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* form = dynamic_cast<TCalcForm*>(Screen->Forms(i))) open.push_back(form);
    return open;
  }

  static std::string Display(const TCalcForm& form) { return form.DisplayPanel->Caption(); }

  // Injects the key of one character without handling it: "\b" is Backspace and "\n" Enter;
  // every other character is typed.
  void InjectCharacterKey(char c) {
    if (c == '\b') InjectKey(VK_BACK);
    else if (c == '\n') InjectKey(VK_RETURN);
    else display_->InjectText(std::string(1, c));
  }
  // Presses the keys one after the other, each handled before the next; the display after
  // each.
  std::vector<std::string> PressKeys(TCalcForm& form, const std::string& keys) {
    std::vector<std::string> displays;
    for (char c : keys) {
      InjectCharacterKey(c);
      RunWithTimePassing();
      displays.push_back(Display(form));
    }
    return displays;
  }
  std::string Keys(TCalcForm& form, const std::string& keys) {
    const std::vector<std::string> displays = PressKeys(form, keys);
    return displays.empty() ? Display(form) : displays.back();
  }

  // Handles what is queued while the clock runs.
  void RunWithTimePassing() {
    RunningClock running(clock_);
    ScopedClock installed(running);
    Pump();
  }

  void UseDecimalSeparator(const std::string& separator) { FormatSettings.DecimalSeparator = separator; }

  std::unique_ptr<TKelCalcDialog> dialog_;

private:
  TFormatSettings savedSettings_ = FormatSettings;
};
