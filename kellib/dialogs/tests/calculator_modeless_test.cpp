// The calculator beside the program: one window per dialog, focused again by a further Execute,
// its menu with "Stay on top" and "Hide", and a calculator never outliving its dialog.
#include <gtest/gtest.h>

#include "CalcFixture.h"
#include "platform/user/Activation.h"
#include "platform/user/WindowPos.h"

namespace {

class CalculatorModeless : public CalcTest {
protected:
  // Opens the calculator's menu with a right click on its display and chooses an item by its
  // accelerator.
  void ChooseFromMenu(TCalcForm& form, int accelerator) {
    bool opened = false;
    OnNextModalWindow([&](HWND) {
      opened = true;
      InjectKey(accelerator);
    });
    ui_.Click(CentreOf(*form.DisplayPanel), mbRight);
    Pump();
    OnNextModalWindow(nullptr);
    EXPECT_TRUE(opened) << "the menu did not open";
  }
  // A normal window of the program that covers the calculator, shown and active.
  TForm& OtherWindow(TCalcForm& calc) {
    TForm* other = NewForm(WindowRect(calc.Handle()).Inflate(20, 20));
    other->Show();
    Pump();
    return *other;
  }
  static bool IsTopmost(TCustomForm& form) {
    return (GetWindowLongPtr(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  }
};

TEST_F(CalculatorModeless, ASecondExecuteBringsTheOpenCalculatorToTheFront) {
  TCalcForm& calc = Open();
  EXPECT_EQ(Keys(calc, "12+3"), "3");
  TForm& other = OtherWindow(calc);
  ASSERT_EQ(GetTopWindow(nullptr), other.Handle());
  ASSERT_FALSE(calc.Active());

  dialog_->Execute();
  Pump();
  EXPECT_EQ(Calculators(), std::vector<TCalcForm*>{&calc});
  EXPECT_TRUE(calc.Active());
  EXPECT_EQ(GetTopWindow(nullptr), calc.Handle());
  // The calculation goes on where it was.
  EXPECT_EQ(Keys(calc, "="), "15");
}

TEST_F(CalculatorModeless, HideClosesItAndTheNextExecuteStartsAFreshOne) {
  TCalcForm& calc = Open();
  EXPECT_EQ(Keys(calc, "5/0="), "Error");
  ChooseFromMenu(calc, VK_H);
  EXPECT_TRUE(Calculators().empty());

  dialog_->Execute();
  Pump();
  TCalcForm* fresh = Calculator();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Display(*fresh), "0");
  EXPECT_EQ(Keys(*fresh, "2+2="), "4");
  // The close box closes it the same way.
  ui_.Click(CloseBoxOf(*fresh));
  Pump();
  EXPECT_TRUE(Calculators().empty());
}

TEST_F(CalculatorModeless, DestroyingTheDialogClosesItsCalculator) {
  Open();
  dialog_.reset();
  Pump();
  EXPECT_TRUE(Calculators().empty());

  // A calculator the user closed first leaves nothing for the dialog to close.
  TCalcForm& calc = Open();
  ui_.Click(CloseBoxOf(calc));
  Pump();
  dialog_.reset();
  EXPECT_TRUE(Calculators().empty());
}

TEST_F(CalculatorModeless, ClosingTheWindowDuringAFlashEndsTheKeyQuietly) {
  TCalcForm& calc = Open();
  // The close box is clicked while the key's button is still shown pressed.
  InjectCharacterKey('7');
  InjectClick(CloseBoxOf(calc));
  RunWithTimePassing();
  EXPECT_TRUE(Calculators().empty());
  // The same with Hide from the menu, chosen during a flash.
  TCalcForm& second = Open();
  OnNextModalWindow([&](HWND) { InjectKey(VK_H); });
  InjectCharacterKey('7');
  ui_.MoveTo(CentreOf(*second.DisplayPanel));
  ui_.Press(mbRight);
  ui_.Release(mbRight);
  RunWithTimePassing();
  OnNextModalWindow(nullptr);
  EXPECT_TRUE(Calculators().empty());
}

TEST_F(CalculatorModeless, StayOnTopFromTheMenuKeepsItAboveOtherWindows) {
  TCalcForm& calc = Open();
  ChooseFromMenu(calc, VK_S);
  EXPECT_TRUE(calc.StayOnTopMenuItem->Checked());
  EXPECT_TRUE(IsTopmost(calc));
  // A normal window shown and active over it stays below it.
  TForm& other = OtherWindow(calc);
  EXPECT_TRUE(other.Active());
  EXPECT_EQ(GetTopWindow(nullptr), calc.Handle());
  const TPoint middle = CentreOf(*calc.DisplayPanel);
  EXPECT_EQ(ScreenPixel(middle.X, middle.Y), ColorToRGB(clWindow));
  // The window made again for its new style still takes keys once it is active.
  ui_.Click(CentreOf(*calc.DisplayPanel));
  EXPECT_TRUE(calc.Active());
  EXPECT_EQ(GetTopWindow(nullptr), calc.Handle());
  EXPECT_EQ(Keys(calc, "4*4="), "16");

  ChooseFromMenu(calc, VK_S);
  EXPECT_FALSE(calc.StayOnTopMenuItem->Checked());
  EXPECT_FALSE(IsTopmost(calc));
  other.SetFocus();
  Pump();
  EXPECT_EQ(GetTopWindow(nullptr), other.Handle());
}

TEST_F(CalculatorModeless, StayOnTopOpensItAboveOtherWindows) {
  dialog_ = std::make_unique<TKelCalcDialog>(nullptr);
  dialog_->SetModal(false);
  dialog_->SetStayOnTop(true);
  dialog_->Execute();
  Pump();
  TCalcForm* calc = Calculator();
  ASSERT_NE(calc, nullptr);
  EXPECT_TRUE(calc->StayOnTopMenuItem->Checked());
  EXPECT_TRUE(IsTopmost(*calc));
  OtherWindow(*calc);
  EXPECT_EQ(GetTopWindow(nullptr), calc->Handle());
}

}  // namespace
