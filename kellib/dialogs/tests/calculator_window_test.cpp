// The calculator's window: made from its stored design, its buttons' flash for a key, the mouse
// with auto-repeat, the modal run, and the texts of the sixteen languages.
#include <gtest/gtest.h>

#include "CalcFixture.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowPos.h"

namespace {

using CalculatorWindow = CalcTest;

// What a button looks like on the screen now.
Bitmap Look(HeadlessBackend& display, const TControl& button) {
  const TPoint origin = button.ClientToScreen({0, 0});
  return display.CaptureScreen(Bounds(origin.X, origin.Y, button.Width(), button.Height()));
}

TEST_F(CalculatorWindow, IsMadeFromItsStoredDesign) {
  TCalcForm& form = Open();
  EXPECT_EQ(form.Caption(), "Calculator");
  EXPECT_EQ(form.ClientWidth(), 164);
  EXPECT_EQ(form.ClientHeight(), 193);
  EXPECT_EQ(form.BorderStyle(), bsDialog);
  EXPECT_EQ(form.BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_EQ(form.Position(), poScreenCenter);
  EXPECT_TRUE(form.KeyPreview());
  EXPECT_EQ(form.Font()->Name(), "System");
  EXPECT_EQ(form.Font()->Height(), -14);
  // Centred on the screen.
  const TRect window = WindowRect(form.Handle());
  const TSize screen = display_->ScreenSize();
  EXPECT_LE(std::abs(window.Left + window.Right - screen.cx), 1);
  EXPECT_LE(std::abs(window.Top + window.Bottom - screen.cy), 1);

  struct Button {
    const char* name;
    int left, top;
    const char* caption;
    TColor color;
    int tag;
    bool repeats;
  };
  const Button buttons[] = {
      {"ClearButton", 14, 46, "C", clMaroon, 67, false},    {"BackButton", 50, 46, "<-", clMaroon, 8, true},
      {"PercentButton", 86, 46, "%", clRed, 37, false},     {"DivideButton", 122, 46, "/", clRed, 47, false},
      {"Button7", 14, 74, "7", clNavy, 55, true},           {"Button8", 50, 74, "8", clNavy, 56, true},
      {"Button9", 86, 74, "9", clNavy, 57, true},           {"MultiplyButton", 122, 74, "*", clRed, 42, false},
      {"Button4", 14, 102, "4", clNavy, 52, true},          {"Button5", 50, 102, "5", clNavy, 53, true},
      {"Button6", 86, 102, "6", clNavy, 54, true},          {"MinusButton", 122, 102, "-", clRed, 45, false},
      {"Button1", 14, 130, "1", clNavy, 49, true},          {"Button2", 50, 130, "2", clNavy, 50, true},
      {"Button3", 86, 130, "3", clNavy, 51, true},          {"PlusButton", 122, 130, "+", clRed, 43, false},
      {"Button0", 14, 158, "0", clNavy, 48, true},          {"PointButton", 50, 158, ".", clNavy, 46, false},
      {"NegativeButton", 86, 158, "+/-", clNavy, 95, false}, {"EqualButton", 122, 158, "=", clRed, 61, false},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.name);
    auto& button = PartOf<TKelSpeedButton>(form, b.name);
    EXPECT_EQ(button.BoundsRect(), Bounds(b.left, b.top, 28, 24));
    EXPECT_EQ(button.Caption(), b.caption);
    EXPECT_EQ(button.Font()->Color(), b.color);
    EXPECT_EQ(button.Font()->Name(), "System");
    EXPECT_EQ(button.Font()->Height(), std::string(b.name) == "EqualButton" ? -11 : -13);
    EXPECT_EQ(button.Tag(), b.tag);
    EXPECT_EQ(button.RepeatEnabled(), b.repeats);
    EXPECT_EQ(button.Parent(), &form);
  }

  // The captions are drawn in their fonts' colours (smoothed at their edges).
  auto drawnIn = [&](const TControl& button, TColor color) {
    const Bitmap look = Look(*display_, button);
    const COLORREF want = ColorToRGB(color);
    for (int y = 0; y < look.Height(); ++y)
      for (int x = 0; x < look.Width(); ++x) {
        const COLORREF p = look.Pixel(x, y);
        if (std::abs(GetRValue(p) - GetRValue(want)) + std::abs(GetGValue(p) - GetGValue(want)) +
                std::abs(GetBValue(p) - GetBValue(want)) < 60)
          return true;
      }
    return false;
  };
  EXPECT_TRUE(drawnIn(*form.Button7, clNavy));
  EXPECT_TRUE(drawnIn(*form.ClearButton, clMaroon));
  EXPECT_TRUE(drawnIn(*form.EqualButton, clRed));
  EXPECT_FALSE(drawnIn(*form.Button7, clRed));

  TKelPanel& display = *form.DisplayPanel;
  EXPECT_EQ(display.BoundsRect(), Bounds(14, 13, 136, 21));
  EXPECT_EQ(display.Alignment(), taRightJustify);
  EXPECT_EQ(display.BevelOuter(), bvLowered);
  EXPECT_EQ(display.BevelWidth(), 2u);
  EXPECT_TRUE(display.BevelCtl3D());
  EXPECT_EQ(display.Color(), clWindow);
  EXPECT_EQ(display.Caption(), "0");

  auto* popup = dynamic_cast<TPopupMenu*>(form.PopupMenu());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Name(), "PopupMenu");
  ASSERT_EQ(popup->Items()->Count(), 2);
  EXPECT_EQ(popup->Items()->Items(0), form.StayOnTopMenuItem);
  EXPECT_EQ(form.StayOnTopMenuItem->Caption(), "&Stay on top");
  EXPECT_FALSE(form.StayOnTopMenuItem->Checked());
  EXPECT_EQ(popup->Items()->Items(1), form.HideMenuItem);
  EXPECT_EQ(form.HideMenuItem->Caption(), "&Hide");
  EXPECT_EQ(form.ErrorText(), "Error");
}

TEST_F(CalculatorWindow, AKeyFlashesItsButtonWithoutClickingIt) {
  TCalcForm& form = Open();
  const Bitmap up = Look(*display_, *form.Button7);
  // Looked at 20 ms into the flash, when a second key comes as well.
  bool downDuring = false;
  Bitmap during;
  std::string displayDuring;
  static std::function<void()> look;
  look = [&] {
    downDuring = form.Button7->Down();
    during = Look(*display_, *form.Button7);
    displayDuring = Display(form);
    display_->InjectText("8");
  };
  SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    look();
  });
  InjectCharacterKey('7');
  RunWithTimePassing();

  EXPECT_TRUE(downDuring);
  EXPECT_NE(during, up);
  EXPECT_EQ(displayDuring, "0");  // the key acts once its flash is over
  // The flash clicked nothing: each key acted once, in the order they were pressed.
  EXPECT_EQ(Display(form), "78");
  EXPECT_FALSE(form.Button7->Down());
  EXPECT_EQ(form.Button7->GroupIndex(), 0);
  EXPECT_FALSE(form.Button7->AllowAllUp());
  EXPECT_EQ(Look(*display_, *form.Button7), up);
}

TEST_F(CalculatorWindow, EachKeyFlashesItsOwnButton) {
  struct Case {
    char key;
    const char* button;
  };
  const Case cases[] = {
      {'\b', "BackButton"}, {'%', "PercentButton"}, {'*', "MultiplyButton"}, {'+', "PlusButton"},
      {'-', "MinusButton"}, {'/', "DivideButton"},  {'0', "Button0"},        {'5', "Button5"},
      {'9', "Button9"},     {'=', "EqualButton"},   {'\n', "EqualButton"},   {'c', "ClearButton"},
      {'C', "ClearButton"}, {'_', "NegativeButton"}, {'.', "PointButton"},
  };
  TCalcForm& form = Open();
  static std::function<void()> look;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.key));
    std::vector<std::string> down;
    look = [&] {
      for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TKelSpeedButton*>(form.Components(i)); b && b->Down()) down.push_back(b->Name());
    };
    SetTimer(nullptr, 0, 25, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      look();
    });
    InjectCharacterKey(c.key);
    RunWithTimePassing();
    EXPECT_EQ(down, std::vector<std::string>{c.button});
  }
}

TEST_F(CalculatorWindow, ClicksComputeAndDigitsAndBackRepeatWhileHeld) {
  TCalcForm& form = Open();
  auto click = [&](TControl* button) { ui_.Click(CentreOf(*button)); };
  for (TControl* b : {form.Button1, form.Button2, form.PointButton, form.Button5, form.NegativeButton,
                      form.PlusButton, form.Button4, form.Button0, form.PercentButton})
    click(b);
  EXPECT_EQ(Display(form), "-17.5");  // -12.5 + 40% of -12.5
  for (TControl* b : {form.MultiplyButton, form.Button2, form.BackButton, form.Button4, form.DivideButton,
                      form.Button5, form.MinusButton, form.Button1, form.EqualButton})
    click(b);
  EXPECT_EQ(Display(form), "-15");
  click(form.ClearButton);
  EXPECT_EQ(Display(form), "0");

  // Held for 600 ms: repeats at 400, 500 and 600 ms, and the release clicks once more.
  auto hold = [&](TControl* button) {
    ui_.MoveTo(CentreOf(*button));
    ui_.Press(mbLeft);
    ui_.AdvanceClock(600);
    ui_.Release(mbLeft);
    ui_.RunUntilIdle();
  };
  hold(form.Button5);
  EXPECT_EQ(Display(form), "5555");
  for (TControl* b : {form.Button1, form.Button2, form.Button3}) click(b);
  hold(form.BackButton);
  EXPECT_EQ(Display(form), "555");
  hold(form.PlusButton);  // no repeat: one addition
  hold(form.Button2);
  hold(form.EqualButton);
  EXPECT_EQ(Display(form), "2777");
}

TEST_F(CalculatorWindow, ModalCalculatorRunsUntilClosedWithoutItsMenu) {
  TKelCalcDialog dialog(nullptr);
  dialog.SetSoundType(stAsterisk);
  dialog.SetHelpContext(17);
  std::string caption, shownAtClose;
  int helpContext = 0;
  bool menuOpened = false;
  // Keys, a right click and the close box all at once: the keys' flashes handle what comes
  // after them, and the keys still act in order before the window closes.
  OnWindow([&](TCustomForm& window) {
    auto& calc = static_cast<TCalcForm&>(window);
    caption = window.Caption();
    helpContext = window.HelpContext();
    window.SetOnHide(TNotifyEvent([&](TObject*) { shownAtClose = Display(calc); }));
    OnNextModalWindow([&](HWND) {
      menuOpened = true;
      InjectKey(VK_ESCAPE);
    });
    display_->InjectText("6*7");
    InjectKey(VK_RETURN);
    ui_.MoveTo(CentreOf(*calc.DisplayPanel));
    ui_.Press(mbRight);
    ui_.Release(mbRight);
    InjectClick(CloseBoxOf(window));
  });
  {
    RunningClock running(clock_);
    ScopedClock installed(running);
    dialog.Execute();
  }
  OnNextModalWindow(nullptr);
  ExpectShownAndGone();
  EXPECT_EQ(caption, "Calculator");
  EXPECT_EQ(helpContext, 17);
  EXPECT_EQ(shownAtClose, "42");
  EXPECT_FALSE(menuOpened);
  EXPECT_EQ(display_->Beeps(), std::vector<unsigned>{MB_ICONINFORMATION});
}

TEST_F(CalculatorWindow, TextsComeFromTheCalculatorBlockOfTheLanguage) {
  for (int l = dlEnglish; l <= dlKorean; ++l) {
    const auto language = static_cast<TDialogLanguage>(l);
    SCOPED_TRACE(l);
    TCalcForm& form = Open(language);
    const bool english = language == dlEnglish;
    EXPECT_EQ(form.Caption(), english ? "Calculator" : KelText(CalculatorTextNumber(language, 0)));
    EXPECT_EQ(form.StayOnTopMenuItem->Caption(), english ? "&Stay on top" : KelText(CalculatorTextNumber(language, 2)));
    EXPECT_EQ(form.HideMenuItem->Caption(), english ? "&Hide" : KelText(CalculatorTextNumber(language, 3)));
    const std::string error = english ? "Error" : KelText(CalculatorTextNumber(language, 1));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Keys(form, "5/0="), error);
    dialog_.reset();
  }
  EXPECT_EQ(KelText(CalculatorTextNumber(dlGerman, 1)), "Fehler");
}

}  // namespace
